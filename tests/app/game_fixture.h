#pragma once
// A main window built in a temporary start folder holding a fresh data skeleton, with the
// random generator reseeded and every message box answered and recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main.h"
#include "tests/support/testing.h"
#include "toolkit/dialogs.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the window (runs start-up); a test may first change files in Folder().
  TZashiki& Start(unsigned seed = 12345);
  // The first tick: deals and draws the first game, stops the timer.
  void FirstTick();
  const std::filesystem::path& Folder() const { return folder_; }
  std::string ReadFile(const std::string& relative) const;
  // Runs the built program with `option` in the start folder, as a script would, on a
  // terminal of the locale given (by default C, the game's own Japanese, whatever the
  // machine's): its standard output, and its wait status in `status`.
  std::string RunProgram(const std::string& option, int& status,
                         const std::string& locale = "C.UTF-8") const;

  // The players of a window built from now on play on the audio device (SDL's dummy
  // driver) instead of recording their commands.
  void UseRealPlayers() { recording_.reset(); }

  bool confirmAnswer = true;  // what a confirmation box answers
  std::unique_ptr<TZashiki> game;

 private:
  std::optional<tk::test::RecordingPlayers> recording_;
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// A window whose first tick has dealt and drawn the first game.
class DealtGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    FirstTick();
  }
  TZashiki& z() { return *game; }
};

// Runs one test of this program again in a process of its own, with the environment given
// beside this one's (a screen scale, say); its exit status, or -1 when it did not run.
int RunAgain(const std::string& test, const std::vector<std::string>& settings);

// Captions and texts as UTF-8 for readable assertions.
std::string U8(const Text& text);

// The commands a sound player was given, with the start folder left out of file paths
// ("open 音源/yomu.wav"); ForgetSounds clears every player's list.
std::vector<std::string> Commands(const TZashiki& z, const tk::MediaPlayer* player);
void ForgetSounds(TZashiki& z);
