/*
 * Formats a log entry as three lines; marks is indexed by OteMark, so their orders must match.
 */
#include "game/ote_entry.h"

std::array<Text, 3> OteEntry(int number, OteMark mark, const Text& upper, const Text& lower) {
  static const Text marks[3] = {sj(":未　"), sj(":正　"), sj(":誤　")};
  static const Text indent = sj("　　　　");
  return {IntText(number) + marks[static_cast<int>(mark)] + upper, indent + lower, "   "};
}
