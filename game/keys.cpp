/*
 * Finds a key's 1-based position in the key map, turns that position into an action and applies
 * the action's offsets to a cell, with 0 standing for a key not found.
 */
#include "game/keys.h"

int Instr(const Text& keyMap, char key) {
  for (int k = 1; k <= kKeyCount + 1; ++k) {
    if (static_cast<std::size_t>(k) > keyMap.size()) return 0;
    if (keyMap[static_cast<std::size_t>(k - 1)] == key) return k;
  }
  return 0;
}

KeyAction ActionFor(int k) {
  // Sprites: 1..4 player A facing left, up, right, down; 5..8 player B likewise.
  static const KeyAction kActions[kKeyCount] = {
      {'b', +1, 0, false, 3}, {'b', -1, 0, false, 1}, {'b', 0, +1, false, 4},
      {'b', 0, -1, false, 2}, {'b', 0, 0, true, 0},   {'g', +1, 0, false, 7},
      {'g', -1, 0, false, 5}, {'g', 0, +1, false, 8}, {'g', 0, -1, false, 6},
      {'g', 0, 0, true, 0},
  };
  // Covers 0 from Instr and also kKeyCount + 1, which its search can return; both give a default
  // action.
  if (k < 1 || k > kKeyCount) return {};
  return kActions[k - 1];
}

// Each axis is checked alone, so a blocked column does not stop a row move.
Cell StepCell(Cell from, int dx, int dy) {
  Cell to = from;
  to.col += dx;
  if (to.col < 0 || to.col > 9) to.col = from.col;
  to.row += dy;
  if (to.row < 0 || to.row > 3) to.row = from.row;
  return to;
}

Text KeyMapFromFields(const std::vector<Text>& fields) {
  Text map;
  for (const Text& field : fields) map += field;
  return map;
}

std::vector<Text> FieldsFromKeyMap(const Text& keyMap) {
  std::vector<Text> fields(kKeyCount);
  // A short map leaves the remaining fields empty; characters past kKeyCount are dropped.
  for (std::size_t k = 0; k < fields.size() && k < keyMap.size(); ++k)
    fields[k] = Text(1, keyMap[k]);
  return fields;
}
