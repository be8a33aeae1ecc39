/*
 * Checks the points for a take, the three-place counter and the three-line log entry made for each
 * reading. An entry joins the number, a translated mark and the upper verse on its first line,
 * puts the indented lower verse on the second and ends with a line of three spaces. The
 * translation is shared by the whole process, so a test that sets one has to clear it again.
 */
#include "game/score.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/ote_entry.h"
#include "game/poems.h"
#include "toolkit/translation.h"

namespace {

// The points are 25 less half the tick, and they go below zero after tick 51. Ties show the
// rounding: tick 1 is 24.5 and gives 24, tick 3 is 23.5 and also gives 24, tick 53 is -1.5 and
// gives -2.
TEST(TakeScore, FallsWithTheTickAndRoundsHalvesToEven) {
  struct Case {
    int tick, points;
  };
  const Case cases[] = {
      {0, 25},  {1, 24},  {2, 24},  {3, 24},  {4, 23},  {5, 22},   {6, 22},   {7, 22},
      {40, 5},  {50, 0},  {51, 0},  {52, -1}, {53, -2}, {60, -5},  {78, -14}, {79, -14},
  };
  for (const Case& c : cases) EXPECT_EQ(TakeScore(c.tick), c.points) << "tick " << c.tick;
}

// A minus sign takes one of the three places, so -10 fills the field just as 100 does.
TEST(CounterText, RightAlignedInThreePlaces) {
  EXPECT_EQ(CounterText(0), "  0");
  EXPECT_EQ(CounterText(5), "  5");
  EXPECT_EQ(CounterText(25), " 25");
  EXPECT_EQ(CounterText(-1), " -1");
  EXPECT_EQ(CounterText(-10), "-10");
  EXPECT_EQ(CounterText(100), "100");
}

TEST(OteEntry, MissedEntryOfPoemOne) {
  auto lines = OteEntry(1, OteMark::Missed, UtaInit(1, 1), UtaInit(1, 2));
  EXPECT_EQ(ToUtf8(lines[0]), "1:未　秋の田の　かり穂の庵の　苫をあらみ　");
  EXPECT_EQ(ToUtf8(lines[1]), "　　　　わが衣手は　露にぬれつつ　");
  EXPECT_EQ(lines[2], "   ");
}

// The number is not padded, so a longer one pushes the verse to the right, while the second line
// keeps its indent of four full-width spaces.
TEST(OteEntry, MarksAndNumbers) {
  struct Case {
    int number;
    OteMark mark;
    const char* line1;
  };
  const Case cases[] = {
      {1, OteMark::Missed, "1:未　"},
      {7, OteMark::Right, "7:正　"},
      {40, OteMark::Wrong, "40:誤　"},
      {123, OteMark::Right, "123:正　"},
  };
  Text upper = UtaInit(4, 1);
  Text lower = UtaInit(4, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    auto lines = OteEntry(c.number, c.mark, upper, lower);
    EXPECT_EQ(lines[0], sj(c.line1) + upper);
    EXPECT_EQ(lines[1], sj("　　　　") + lower);
    EXPECT_EQ(lines[2], "   ");
  }
}

// The marks in the language in use when the entry is made: one switched to after the
// first entry marks the next, and the verses and the layout stay as they are.
std::string LogMarksInEnglish(const char* context, const char* source) {
  // Any other context or source text comes back unchanged, so a mark looked up under a different
  // context, or without its colon and full-width space, would stay Japanese and fail the test
  // below.
  if (std::strcmp(context, "Results") != 0) return source;
  for (const auto& [japanese, english] : {std::pair{":未　", ":Missed "}, std::pair{":正　", ":Read "},
                                          std::pair{":誤　", ":Wrong "}})
    if (std::strcmp(source, japanese) == 0) return english;
  return source;
}

TEST(OteEntry, TheMarkIsInTheLanguageInUse) {
  const Text upper = UtaInit(4, 1), lower = UtaInit(4, 2);
  EXPECT_EQ(OteEntry(1, OteMark::Right, upper, lower)[0], sj("1:正　") + upper);
  SetTranslation(LogMarksInEnglish);
  const std::array<Text, 3> english[] = {OteEntry(2, OteMark::Missed, upper, lower),
                                         OteEntry(3, OteMark::Right, upper, lower),
                                         OteEntry(4, OteMark::Wrong, upper, lower)};
  // Cleared before the checks: the entries already made must keep their English marks, and the
  // entry made last must be Japanese again.
  SetTranslation(nullptr);
  EXPECT_EQ(english[0][0], "2:Missed " + upper);
  EXPECT_EQ(english[1][0], "3:Read " + upper);
  EXPECT_EQ(english[2][0], "4:Wrong " + upper);
  EXPECT_EQ(english[2][1], sj("　　　　") + lower);
  EXPECT_EQ(OteEntry(5, OteMark::Wrong, upper, lower)[0], sj("5:誤　") + upper);
}

}  // namespace
