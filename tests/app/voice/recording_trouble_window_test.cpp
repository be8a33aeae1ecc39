// A recording the sound library cannot read is told in the language in use, with the file's
// name and the library's reason each in its own place: the module hands over its sentence
// and the parts, the game fills them in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/media_player.h"
#include "toolkit/translator.h"
#include "toolkit/voice.h"

namespace {

class RecordingTroubleTest : public GameTest {
 protected:
  void TearDown() override {
    tk::UseLanguage(Language::Japanese);  // as every other test expects
    GameTest::TearDown();
  }
};

TEST_F(RecordingTroubleTest, AnUnreadableRecordingNamesItsFileAndTheReasonInTheirPlaces) {
  UseRealPlayers();
  Start();
  FirstTick();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  const std::string path = (Folder() / "001-kami.wav").string();
  std::ofstream(path, std::ios::binary) << "RIFF this is no sound at all";
  struct Case {
    Language language;
    std::string before, between, after;  // around the file's name, then the reason
  };
  const Case cases[] = {{Language::Japanese, "録音「", "」を読めません（", "）。"},
                        {Language::English, "The recording \"", "\" cannot be read (", ")."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    tk::UseLanguage(c.language);
    tk::Voice voice = tk::MakeRecording(path, nullptr);
    ASSERT_TRUE(tk::test::Until([&] { return voice.Now() != tk::Voice::State::Making; }));
    ASSERT_EQ(voice.Now(), tk::Voice::State::Failed);
    const std::string& told = voice.Error();
    const std::string head = c.before + path + c.between;
    ASSERT_EQ(told.rfind(head, 0), 0u) << told;
    ASSERT_GE(told.size(), head.size() + c.after.size());
    EXPECT_EQ(told.substr(told.size() - c.after.size()), c.after) << told;
    const std::string reason = told.substr(head.size(), told.size() - head.size() - c.after.size());
    EXPECT_FALSE(reason.empty()) << told;
    EXPECT_EQ(reason.find(path), std::string::npos) << "the name told twice: " << told;
    EXPECT_EQ(told.find('\x1f'), std::string::npos) << "the parts' separator shows";
  }
}

}  // namespace
