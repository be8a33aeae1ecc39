/*
 * Checks the path from a pressed key to a move on the board. Instr finds the key's position in the
 * key map, ActionFor turns that position into a player and a step or a selection, and StepCell
 * applies the step within the board. The last test covers editing the map as ten separate fields
 * and joining them again.
 */
#include "game/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten keys, as the escape stands for one backslash: positions 1 to 5 serve player 'b', 6 to 10
// player 'g'.
const Text kDefaults = "]:\\[;czxs ";

TEST(Instr, FirstPositionAmongElevenExactCase) {
  struct Case {
    Text map;
    char key;
    int position;
  };
  // Positions count from 1, and 0 means not found. The last map is built with an explicit length,
  // since a plain literal would end at its null character.
  const Case cases[] = {
      {kDefaults, ']', 1},        {kDefaults, ' ', 10},        {kDefaults, 'c', 6},
      {kDefaults, 'C', 0},        {kDefaults, 'q', 0},         {"abcab", 'b', 2},  // first of two
      {"aaaaaaaaaaq", 'q', 11},   {"aaaaaaaaaaaq", 'q', 0},  // position 12 is never looked at
      {"", 'a', 0},               {"ab", '\0', 0},  // past the end never matches
      {Text("a\0b", 3), '\0', 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Instr(c.map, c.key), c.position) << "map \"" << c.map << "\" key " << int(c.key);
}

TEST(ActionFor, EachPositionMovesOrSelectsForItsPlayer) {
  struct Case {
    int k;
    char player;
    int dx, dy;
    bool select;
    int sprite;
  };
  // Position 11, which Instr can still report, has no action, just like 0.
  const Case cases[] = {
      {1, 'b', 1, 0, false, 3},  {2, 'b', -1, 0, false, 1}, {3, 'b', 0, 1, false, 4},
      {4, 'b', 0, -1, false, 2}, {5, 'b', 0, 0, true, 0},   {6, 'g', 1, 0, false, 7},
      {7, 'g', -1, 0, false, 5}, {8, 'g', 0, 1, false, 8},  {9, 'g', 0, -1, false, 6},
      {10, 'g', 0, 0, true, 0},  {0, 0, 0, 0, false, 0},    {11, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    KeyAction a = ActionFor(c.k);
    EXPECT_EQ(a.player, c.player) << c.k;
    EXPECT_EQ(a.dx, c.dx) << c.k;
    EXPECT_EQ(a.dy, c.dy) << c.k;
    EXPECT_EQ(a.select, c.select) << c.k;
    EXPECT_EQ(a.sprite, c.sprite) << c.k;
  }
}

TEST(StepCell, AStepOffTheBoardIsUndoneForThatCoordinate) {
  struct Case {
    Cell from;
    int dx, dy;
    Cell to;
  };
  const Case cases[] = {
      {{4, 2}, 1, 0, {5, 2}}, {{9, 2}, 1, 0, {9, 2}}, {{0, 0}, -1, 0, {0, 0}},
      {{0, 0}, 0, -1, {0, 0}}, {{3, 3}, 0, 1, {3, 3}}, {{9, 3}, 1, 1, {9, 3}},
      {{9, 1}, 1, 1, {9, 2}},  // only the column is undone
  };
  for (const Case& c : cases) {
    Cell to = StepCell(c.from, c.dx, c.dy);
    EXPECT_EQ(to, c.to) << c.from.col << "," << c.from.row << " by " << c.dx << "," << c.dy;
  }
  // Opposite corners take the first and the last of the forty slots.
  EXPECT_EQ(SlotOf({0, 0}), 1);
  EXPECT_EQ(SlotOf({9, 3}), 40);
}

TEST(KeyFields, TakenAsTheyStandAndSplitBack) {
  std::vector<Text> fields = FieldsFromKeyMap(kDefaults);
  ASSERT_EQ(fields.size(), 10u);
  EXPECT_EQ(fields[2], "\\");
  EXPECT_EQ(fields[9], " ");
  EXPECT_EQ(KeyMapFromFields(fields), kDefaults);

  fields[1] = "";  // a cleared field shifts the later keys one place forward
  // The shift changes what keys do: 'c' falls from position 6 to 5, from a step for 'g' to the
  // selection for 'b'.
  EXPECT_EQ(KeyMapFromFields(fields), "]\\[;czxs ");
  fields[1] = "ab";  // two characters shift them back
  // Now eleven characters long, so the space lands on position 11 and does nothing.
  EXPECT_EQ(KeyMapFromFields(fields), "]ab\\[;czxs ");

  std::vector<Text> shortMap = FieldsFromKeyMap("xy");
  // A short map is padded with empty fields, so there are still ten.
  EXPECT_EQ(shortMap, (std::vector<Text>{"x", "y", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(FieldsFromKeyMap("abcdefghijkl")[9], "j");  // the rest has no field
}

}  // namespace
