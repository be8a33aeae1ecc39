/*
 * Builds candidate names for a verse's recording from the poem and verse, or from the joka stem,
 * and derives the label file's name; it opens no file.
 */
#include "records/voice_folder.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::array<const char*, 3> kExtensions = {".wav", ".ogg", ".flac"};

std::vector<std::string> WithExtensions(const std::string& stem) {
  std::vector<std::string> names;
  for (const char* e : kExtensions) names.push_back(stem + e);
  return names;
}

}  // namespace

std::vector<std::string> RecordingNames(int poem, int verse) {
  if (poem < 1 || poem > 100 || verse < 1 || verse > 2) return {};
  // The range check keeps the longest stem, "100-shimo", at nine characters, which fits with its
  // terminator.
  char stem[16];
  std::snprintf(stem, sizeof stem, "%03d-%s", poem, verse == 1 ? "kami" : "shimo");
  return WithExtensions(stem);
}

std::vector<std::string> JokaRecordingNames() { return WithExtensions(kJokaRecording); }

// Only the last dot counts: "a.b.wav" gives "a.b.txt", and a name without a dot is kept whole.
std::string LabelFileName(const std::string& recording) {
  std::size_t dot = recording.rfind('.');
  return (dot == std::string::npos ? recording : recording.substr(0, dot)) + ".txt";
}
