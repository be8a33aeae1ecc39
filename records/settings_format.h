#pragma once
// The options as the file Data/ﾊﾟﾗﾒｰﾀ.dat holds them: CP932 text, one value per line ended
// by CR LF, the meaning given by the line number. Lines 1..15 are the options, line 16 the
// row count of the name lists, then exactly that many name lines (empty past the names).

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text.h"

inline constexpr int kSettingsValueLines = 16;

// The largest row count of the name lists the file may set; a damaged count could otherwise
// make every later save write millions of empty name lines.
inline constexpr int kMaxNameRows = 100;

struct SettingsValues {
  int Keisiki = 1;     // line 1: quiz form 1..4
  int Tsuyosa = 3;     // line 2: computer strength 1..6
  int KanjiSign = 1;   // line 3: +1 or -1
  int Taisen = 1;      // line 4: 1 two players, 0 against the computer
  int MusicSign = 1;   // line 5: +1 or -1
  int ToriSign = -1;   // line 6: +1 or -1
  Text FontName;       // line 7
  int FontSize = 12;   // line 8
  Text PictFile;       // line 9
  Text MusicFile;      // line 10
  int GamenSize = 3;   // line 11: 1..3
  Text KeyMap;         // line 12
  int Spare15 = 1;     // line 13
  Text NameA;          // line 14
  Text NameB;          // line 15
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
