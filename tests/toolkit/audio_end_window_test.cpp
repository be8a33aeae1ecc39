// The end of the program and the audio device's thread: what is still queued at exit is
// done without touching what the program has already destroyed, and a thread stuck in a
// job (a device that never answers) holds the end up for a second at most. Each case runs
// the game in a process of its own, as the end of the process is what is tested.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "tests/app/game_fixture.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/media_player.h"

extern char** environ;

namespace {

using tk::audio::DeviceThread;
using Clock = std::chrono::steady_clock;

const char* const kCase = "UTA_AUDIO_END_CASE";

struct Ended {
  int status = -1;        // the exit status, or -1 when killed or not started
  double afterMain = -1;  // seconds from the end of the test's body to the process's end
};

// Runs this program's test `name` with the case set; kills it after `limit`.
Ended RunCase(const std::string& name, std::chrono::seconds limit) {
  const std::string mark = ::testing::TempDir() + "audio-end-" + std::to_string(::getpid());
  std::remove(mark.c_str());
  std::string caseVar = std::string(kCase) + "=" + mark;
  std::vector<char*> env{caseVar.data()};
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  env.push_back(nullptr);
  std::string program = "/proc/self/exe", filter = "--gtest_filter=AudioEndCase." + name;
  char* argv[] = {program.data(), filter.data(), nullptr};
  Ended ended;
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) return ended;
  const auto giveUp = Clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > giveUp) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return ended;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  double bodyEnded = 0;
  if (std::ifstream(mark) >> bodyEnded) ended.afterMain = now - bodyEnded;
  std::remove(mark.c_str());
  return ended;
}

// A test body's last step in the child: the time it ended, for the parent.
void MarkTheEnd() {
  std::ofstream(std::getenv(kCase))
      << std::to_string(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
}

class AudioEndCase : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (std::getenv(kCase) == nullptr) GTEST_SKIP() << "run by AudioEnd.* in a process of its own";
    UseRealPlayers();
  }
};

}  // namespace

// Music opened just before the end: its job, still queued at exit behind a slow one, reads
// the soundfont's path when the program's own objects are being destroyed.
TEST_F(AudioEndCase, MusicQueuedAtExit) {
  TZashiki& z = Start();
  ASSERT_TRUE(DeviceThread::Get().WaitTried());
  DeviceThread::Get().Post(DeviceThread::Lane::Cue, [](tk::audio::BackEnd*) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  z.sounds.oto4();
  game.reset();
  MarkTheEnd();
}

TEST_F(AudioEndCase, ThreadStuckInAJob) {
  Start();
  ASSERT_TRUE(DeviceThread::Get().WaitTried());
  DeviceThread::Get().Post(DeviceThread::Lane::Cue, [](tk::audio::BackEnd*) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  });
  game->sounds.oto4();  // queued behind the stuck job
  game.reset();
  MarkTheEnd();
}

TEST(AudioEnd, WhatIsQueuedAtExitIsDoneSafely) {
  const Ended e = RunCase("MusicQueuedAtExit", std::chrono::seconds(60));
  EXPECT_EQ(e.status, 0) << "a sanitizer report or a crash at exit";
  EXPECT_GE(e.afterMain, 0);
}

TEST(AudioEnd, AStuckThreadHoldsTheEndUpForASecondAtMost) {
  const Ended e = RunCase("ThreadStuckInAJob", std::chrono::seconds(30));
  ASSERT_EQ(e.status, 0) << "never ended, or failed";
  // One second of waiting, and the rest of the end of a sanitizer build.
  EXPECT_LT(e.afterMain, 3.0);
  EXPECT_GE(e.afterMain, 0.9) << "the thread was given its second";
}
