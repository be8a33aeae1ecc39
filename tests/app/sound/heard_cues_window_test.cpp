// The game's cues as the real mixer mixes them (SDL's dummy driver, the mixed output
// captured): the closing chime heard whole, and a take's two cues together unclipped.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "tests/toolkit/listening.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/media_player.h"

namespace {

class HeardCuesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseRealPlayers();
  }
  static void UntilQuiet(const tk::MediaPlayer* p) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (p->Mode() == tk::MediaMode::Playing && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  static listening::Heard HeardFor(std::chrono::milliseconds span) {
    std::this_thread::sleep_for(span);
    return listening::Listen(tk::TakeCapture(), tk::AudioRate());
  }
};

}  // namespace

// "済み" plays the closing chime and at once loads the reader's cue into the same player:
// the chime still sounds to its end.
TEST_F(HeardCuesTest, TheClosingChimeOfTheResultsScreenSoundsWhole) {
  TZashiki& z = Start();
  FirstTick();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  z.sounds.N24Click(nullptr);  // the music off: only the cues are heard

  tk::MediaPlayer alone(tk::MediaKind::Cue);
  alone.SetFileName(z.Dir("\\音源\\close.wav"));
  alone.Open();
  alone.WaitUntilReady();
  tk::StartCapture();
  alone.Play();
  UntilQuiet(&alone);
  const listening::Heard chime = HeardFor(std::chrono::milliseconds(50));
  ASSERT_GT(chime.seconds, 0.3) << "the chime on its own";

  z.resultsScreen.SBtnResClick(nullptr);  // the results screen, with its opening chime
  UntilQuiet(z.sounds.MPly1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  tk::StartCapture();
  z.resultsScreen.BtnReturnClick(nullptr);
  const listening::Heard heard = HeardFor(std::chrono::milliseconds(1200));
  EXPECT_NEAR(heard.seconds, chime.seconds, 0.05) << "the whole chime reaches the mixer";
}

// A right take starts the take cue and the card's sound together, over the music.
TEST_F(HeardCuesTest, ARightTakeMixesItsTwoCuesUnderFullScale) {
  TZashiki& z = Start();
  FirstTick();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  z.sounds.MPly4->WaitUntilReady();
  z.side.BtnStartClick(nullptr);
  UntilQuiet(z.sounds.MPly1);  // the reader's call has ended
  tk::StartCapture();
  const int slot = z.match.State().YomiNo[z.match.State().QuesNo];
  tk::test::MouseDown(z.board.IG, (slot - 1) % 10 * z.board.CellW + 5,
                      (slot - 1) / 10 * z.board.CellH + 5);
  ASSERT_EQ(z.match.State().QuesNo, 2) << "a right take";
  const listening::Heard heard = HeardFor(std::chrono::milliseconds(300));
  EXPECT_GT(heard.peak, 8000) << "the take is heard";
  EXPECT_LT(heard.peak, 32767) << "and mixed without clipping";
}

// With a settings file saved, as every launch but the first has, the music is heard from
// start-up on, before the reading timer's first tick.
TEST_F(HeardCuesTest, WithASavedSettingsFileTheMusicIsHeardBeforeTheFirstTick) {
  for (const char* music : {"", "\\open.wav"}) {
    SCOPED_TRACE(music);
    {
      tk::test::RecordingPlayers silent;  // the run that saves the file makes no sound
      TZashiki& first = Start();
      if (*music != '\0') first.options.MusicFile = sj(first.Dir(std::string("\\音源") + music));
      tk::test::Click(first.side.BtnExit);
      game.reset();
    }
    TZashiki& z = Start();
    ASSERT_TRUE(tk::AudioDeviceOpen());
    z.sounds.MPly4->WaitUntilReady();
    tk::StartCapture();
    // A long window: on a loaded machine the mixer thread may start late, and the main
    // thread runs no events while it sleeps, so no reading tick can come meanwhile.
    const listening::Heard heard = HeardFor(std::chrono::milliseconds(1500));
    EXPECT_GT(heard.seconds, 0.2) << "the music sounds with no tick of the reading timer";
    game.reset();
  }
}

// The sound stack loads once the window is on the screen, not while it is being made, and
// without anyone waiting for it (a window that is never shown gets it two seconds later).
TEST_F(HeardCuesTest, TheSoundStackLoadsOnceTheWindowHasBeenPainted) {
  using tk::audio::DeviceThread;
  if (DeviceThread::Get().Now() != DeviceThread::State::NotStarted)
    GTEST_SKIP() << "the device was started earlier in this process";
  const auto built = std::chrono::steady_clock::now();
  TZashiki& z = Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(DeviceThread::Get().Now(), DeviceThread::State::Opening) << "held while the window is made";
  tk::test::ShowActive(&z);
  while (DeviceThread::Get().Now() == DeviceThread::State::Opening &&
         std::chrono::steady_clock::now() - built < std::chrono::milliseconds(1500)) {
    tk::test::PaintPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(DeviceThread::Get().Now(), DeviceThread::State::Open) << "loaded after the first paint";
}
