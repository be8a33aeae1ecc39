#pragma once
// Audacity's label files, as a player exports them beside a recording of a verse: one label
// a line, "start<TAB>end<TAB>text", times in seconds; the labels give where each syllable
// begins. Pure: bytes in, labels or the first bad line out.

#include <string>
#include <string_view>
#include <vector>

struct SoundLabel {
  double startS = 0;
  double endS = 0;
  std::string text;  // as the file has it (UTF-8), maybe empty
  bool operator==(const SoundLabel&) const = default;
};

struct LabelFile {
  std::vector<SoundLabel> labels;  // in the file's order, starts never decreasing
  int errorLine = 0;               // 0: the file is good; else its first bad line, from 1
  std::string errorText;           // that line as it stands (at most 80 bytes of it)
  std::string errorWhy;            // what is wrong with it, in the language in use (UTF-8)
};

// Accepts CR LF and LF, a UTF-8 byte order mark, blank lines, and Audacity's frequency lines
// ("\<TAB>low<TAB>high" under a spectral label), which it passes over. A time is a plain
// decimal number of seconds, not negative, and a label ends no earlier than it starts.
// Labels whose starts go back in time, a line without two times, and a NUL byte are errors.
LabelFile ParseLabelFile(std::string_view bytes);
