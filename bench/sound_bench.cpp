// What sound costs the user-interface thread: each play procedure, from a fresh open, while
// its sound is still going and on a resume after a stop; and start-up with and without
// the sound files, in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/main.h"
#include "toolkit/random.h"

namespace fs = std::filesystem;

namespace {

// The start folder of the whole run: a copy of the run-time skeleton.
class PlayFolder {
 public:
  PlayFolder() : previous_(fs::current_path()) {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("uta-sound-bench-" + std::to_string(rd()));
    fs::create_directories(path_);
    fs::copy(UTA_SKELETON_DIR, path_, fs::copy_options::recursive);
    fs::current_path(path_);
  }
  ~PlayFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path previous_;
  fs::path path_;
};

PlayFolder& Folder() {
  static PlayFolder folder;
  return folder;
}

struct SongCase {
  void (SoundPlayers::*song)();
  tk::MediaPlayer* SoundPlayers::*player;
  void (*reload)(TZashiki&);
};

const SongCase kSongs[] = {
    {&SoundPlayers::song1, &SoundPlayers::MPly1, [](TZashiki& z) { z.sounds.oto1(1); }},
    {&SoundPlayers::song2, &SoundPlayers::MPly2, [](TZashiki& z) { z.sounds.oto2(2); }},
    {&SoundPlayers::song3, &SoundPlayers::MPly3, [](TZashiki& z) { z.sounds.oto3(3); }},
    {&SoundPlayers::song4, &SoundPlayers::MPly4, [](TZashiki& z) { z.sounds.oto4(); }},
};

enum Moment { kFreshOpen, kWhileSounding, kAfterStop };

// song1 ... song4 (range 0: the procedure, range 1: the moment it is called at).
void Song(benchmark::State& state) {
  Folder();
  TZashiki z;
  tk::RandSeed(5);
  z.timers.TimerP->Fire();
  const SongCase& c = kSongs[state.range(0)];
  tk::MediaPlayer* p = z.sounds.*c.player;
  const auto moment = Moment(state.range(1));
  if (p->Mode() == tk::MediaMode::NotOpen) {
    state.SkipWithError("the player could not open its file (no device or soundfont?)");
    return;
  }
  (z.sounds.*c.song)();
  for (auto _ : state) {
    if (moment != kWhileSounding) {
      state.PauseTiming();
      if (moment == kFreshOpen)
        c.reload(z);
      else
        p->Stop();
      state.ResumeTiming();
    }
    (z.sounds.*c.song)();
  }
  static const char* const kLabels[] = {"after a fresh open", "while sounding",
                                        "resuming after a stop"};
  state.SetLabel(std::string("song") + std::to_string(state.range(0) + 1) + " " +
                 kLabels[moment]);
}
BENCHMARK(Song)
    ->ArgsProduct({{0, 1, 2, 3}, {kFreshOpen, kWhileSounding, kAfterStop}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// A quarter note of a piano, a short stand-in for the tune when the piece must end often.
std::string OneNoteMidi() {
  const std::string track("\x00\xc0\x00\x00\x90\x45\x64\x60\x80\x45\x40\x00\xff\x2f\x00", 15);
  return std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0", 21) + char(track.size()) + track;
}

// songN when its sound has played to its end: the keep-alive's restart of the music.
void SongAtTheEnd(benchmark::State& state) {
  Folder();
  TZashiki z;
  z.timers.TimerP->Fire();
  const SongCase& c = kSongs[state.range(0)];
  tk::MediaPlayer* p = z.sounds.*c.player;
  if (c.player == &SoundPlayers::MPly4) {
    const fs::path note = Folder().Path() / "note.mid";
    std::ofstream(note, std::ios::binary) << OneNoteMidi();
    z.options.MusicFile = sj(note.string());
    z.sounds.oto4();
    p->WaitUntilReady();
  }
  (z.sounds.*c.song)();
  for (auto _ : state) {
    state.PauseTiming();
    while (p->Mode() == tk::MediaMode::Playing)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.ResumeTiming();
    (z.sounds.*c.song)();
  }
  state.SetLabel(std::string("song") + std::to_string(state.range(0) + 1) + " at its end");
}
BENCHMARK(SongAtTheEnd)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The window's creation and start-up (range 0: 1 with the sound folder, 0 without it).
void StartUp(benchmark::State& state) {
  const bool withSound = state.range(0) == 1;
  const fs::path sounds = Folder().Path() / "音源", aside = Folder().Path() / "sounds-aside";
  if (!withSound) fs::rename(sounds, aside);
  for (auto _ : state) {
    auto z = std::make_unique<TZashiki>();
    benchmark::DoNotOptimize(z.get());
    state.PauseTiming();
    z.reset();
    state.ResumeTiming();
  }
  if (!withSound) fs::rename(aside, sounds);
  state.SetLabel(withSound ? "with sound" : "without sound files");
}
BENCHMARK(StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
