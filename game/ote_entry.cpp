#include "game/ote_entry.h"

#include "toolkit/translation.h"

std::array<Text, 3> OteEntry(int number, OteMark mark, const Text& upper, const Text& lower) {
  // Looked up at each entry: the log speaks the language in use when the entry is made.
  static const char* const marks[3] = {TrNoop("Results", ":未　"), TrNoop("Results", ":正　"),
                                       TrNoop("Results", ":誤　")};
  static const Text indent = sj("　　　　");
  return {IntText(number) + sj(Tr("Results", marks[static_cast<int>(mark)])) + upper,
          indent + lower, "   "};
}
