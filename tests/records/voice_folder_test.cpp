/*
 * Checks recording names: poems 1 and 100 with verses 1 and 2 give names, out-of-range numbers
 * give an empty list, and label names end in .txt instead of the sound's extension.
 */
#include "records/voice_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(VoiceFolder, NamesFollowThePoemAndTheVerse) {
  EXPECT_EQ(RecordingNames(1, 1), (std::vector<std::string>{"001-kami.wav", "001-kami.ogg", "001-kami.flac"}));
  EXPECT_EQ(RecordingNames(100, 2).front(), "100-shimo.wav");
  EXPECT_EQ(JokaRecordingNames().back(), "joka.flac");
  for (auto [poem, verse] : {std::pair{0, 1}, {101, 1}, {5, 0}, {5, 3}, {-1, -1}})
    EXPECT_TRUE(RecordingNames(poem, verse).empty()) << poem << " " << verse;
  EXPECT_EQ(LabelFileName("017-kami.flac"), "017-kami.txt");
  EXPECT_EQ(LabelFileName("joka"), "joka.txt");
}

}  // namespace
