#pragma once
// The two keyboard players' key map and how a key moves a cursor, without any window.
// The key map is ten single-byte characters: player A right, left, down, up, select, then
// player B right, left, down, up, select.

#include <vector>

#include "toolkit/text.h"

inline constexpr int kKeyCount = 10;

// The first position (1-based) among 1..11 of keyMap that holds `key`, or 0. Positions
// past the end of the map never match; the comparison is exact (case matters).
int Instr(const Text& keyMap, char key);

// What key position k (1..10) does.
struct KeyAction {
  char player = 0;  // 'b' player A, 'g' player B, 0 for a position without an action
  int dx = 0, dy = 0;
  bool select = false;
  int sprite = 0;  // index into Chara of the sprite the player turns to; 0 for select
};
KeyAction ActionFor(int k);

// A cursor cell of the 10 x 4 board.
struct Cell {
  int col = 4, row = 2;
  bool operator==(const Cell&) const = default;
};

// One step; a step off the board is undone for that coordinate alone.
Cell StepCell(Cell from, int dx, int dy);

// The board slot (1..40) of a cell.
inline int SlotOf(Cell c) { return c.row * 10 + c.col + 1; }

// The key map from the texts of the ten key fields, in key-map order, taken as they are:
// an empty field or one of several characters shifts the later positions.
Text KeyMapFromFields(const std::vector<Text>& fields);

// The reverse: field k gets character k of the map, or empty text past its end.
std::vector<Text> FieldsFromKeyMap(const Text& keyMap);
