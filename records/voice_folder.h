#pragma once
// How a folder of recorded verses is laid out: one file a verse, named by the poem's number
// in three digits and the verse, "001-kami" (the upper verse of poem 1) or "001-shimo" (its
// lower verse), with the extension of its format (.wav, .ogg or .flac); the 序歌 read whole
// as "joka". Beside a recording, the same name ending in ".txt" is its Audacity label file.
// Only these names are ever looked for: nothing in a file can name another path.

#include <string>
#include <vector>

inline constexpr const char* kJokaRecording = "joka";

// The names poem n's verse (1 upper, 2 lower) may have in the folder, in the order looked
// for; empty outside 1..100 or 1..2.
std::vector<std::string> RecordingNames(int poem, int verse);
// The same for the 序歌.
std::vector<std::string> JokaRecordingNames();
// The label file of a recording's name: its stem with ".txt".
std::string LabelFileName(const std::string& recording);
