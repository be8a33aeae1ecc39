#pragma once
// The options as the file Data/ﾊﾟﾗﾒｰﾀ.dat holds them: CP932 text, one value per line ended
// by CR LF, the meaning given by the line number. Lines 1..15 are the options, line 16 the
// row count of the name lists, then exactly that many name lines (empty past the names).

#include <string>
#include <string_view>
#include <vector>

#include "game/options.h"
#include "toolkit/text.h"

inline constexpr int kSettingsValueLines = 16;

// The largest row count of the name lists the file may set; a damaged count could otherwise
// make every later save write millions of empty name lines.
inline constexpr int kMaxNameRows = 100;

// Lines 1..15 are these of the options, under their names; the rest of the options is not
// kept. Line 1 Keisiki (1..4), 2 Tsuyosa (1..6), 3 KanjiSign (+1 or -1), 4 Taisen (1 two
// players, 0 against the computer), 5 MusicSign, 6 ToriSign, 7 FontName, 8 FontSize,
// 9 PictFile, 10 MusicFile, 11 GamenSize (1..3), 12 KeyMap, 13 Spare15, 14 NameA, 15 NameB.
struct SettingsValues : GameOptions {
  int NameRows = 10;   // line 16: drop-down rows of both name lists
  std::vector<Text> Names;  // lines 17 and on: the names of the first list, in its order

  bool operator==(const SettingsValues&) const = default;
};

struct SettingsRead {
  SettingsValues values;
  // The value lines stored, 0..16. Lines past it keep the values given to ParseSettings.
  int linesRead = 0;
  // 0 when the file loaded completely; otherwise the line where the load stopped, with a
  // Japanese message naming the file, the line and the offending text.
  int stoppedAt = 0;
  std::string error;
};

// Reads the bytes of a settings file over `before` (the start-up values). Each value line is
// stored when it has been read and checked; a line that is not a decimal integer where one
// is needed stops the load there, and neither the rest of the values nor the names are
// read. Texts are taken byte for byte. Lines end at CR LF or LF; a file that ends early
// reads as empty lines, so a file of 15 lines stops at line 16. Once line 10 is read the
// music is switched on (MusicSign 1). Values out of range are brought into range. Empty
// name lines are left out; the names keep the file's order.
SettingsRead ParseSettings(std::string_view bytes, const SettingsValues& before,
                           const std::string& fileName);

// The whole file: lines 1..16, then NameRows name lines, Names[i] or an empty line past
// the end of Names. Line breaks inside a text are left out so that each value stays on its
// own line.
Text FormatSettings(const SettingsValues& values);
