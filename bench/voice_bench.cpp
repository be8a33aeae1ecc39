// Reading aloud, through SDL's disk driver: the time to make one verse's speech on the
// speech thread, the latency from a reading's start (the play asked for) to its first
// audible sample at the output, and the error of the moments the game records for the
// syllables against the moments the mixer sent them out, idle and with every core loaded.
// Each gives min, median and max over its runs as counters (milliseconds).
//
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null bench/voice_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "game/poem_kana.h"
#include "game/practice_reading.h"
#include "game/spoken_verse.h"
#include "tests/app/voice/heard_voice.h"
#include "toolkit/media_player.h"
#include "toolkit/voice.h"

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WaitFor(const tk::Voice& v) {
  while (v.Now() == tk::Voice::State::Making) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void Report(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}

std::string VerseSsml(int poem) { return SpeechMarkup(SyllablesOf(KanaOf(poem).recited), false); }

// Busy threads on every core but one, for the loaded runs.
class Load {
 public:
  explicit Load(bool on) {
    if (!on) return;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
      threads_.emplace_back([this] {
        volatile unsigned long x = 0;
        while (!stop_) x = x + 1;
      });
  }
  ~Load() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

void BM_MakeOneVerse(benchmark::State& state) {
  WaitFor(tk::MakeSpeech(VerseSsml(1)));  // the library set up once, as at the first reading
  std::vector<double> ms;
  int poem = 1;
  for (auto _ : state) {
    const double t0 = NowMs();
    tk::Voice v = tk::MakeSpeech(VerseSsml(poem));
    WaitFor(v);
    const double took = NowMs() - t0;
    ms.push_back(took);
    state.SetIterationTime(took / 1000);
    poem = poem % 100 + 1;
  }
  Report(state, ms);
}
BENCHMARK(BM_MakeOneVerse)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_StartToFirstAudibleSample(benchmark::State& state) {
  tk::VoicePlayer player;
  std::vector<double> ms;
  int poem = 1;
  for (auto _ : state) {
    tk::Voice v = tk::MakeSpeech(VerseSsml(poem));
    WaitFor(v);  // made ahead, as the next verse is while one is read
    auto clip = v.Clip();
    long long audible = 0;
    while (audible < clip->Frames() && std::abs(clip->samples[std::size_t(audible * clip->channels)]) < 200) ++audible;
    const double t0 = NowMs();
    player.Play(v);
    while (!player.StartHeardMs()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double took = double(*player.StartHeardMs()) + double(audible) * 1000 / clip->rate - t0;
    ms.push_back(took);
    state.SetIterationTime(took / 1000);
    player.Stop();
    poem = poem % 100 + 1;
  }
  Report(state, ms);
}
BENCHMARK(BM_StartToFirstAudibleSample)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// Arg 0 idle, 1 loaded.
void BM_RecordedVersusHeardOnset(benchmark::State& state) {
  tk::VoicePlayer player;
  std::vector<double> errors;
  int poem = 1;
  Load load(state.range(0) == 1);
  for (auto _ : state) {
    tk::Voice v = tk::MakeSpeech(VerseSsml(poem));
    WaitFor(v);
    auto clip = v.Clip();
    tk::StartCapture();
    player.Play(v);
    while (!player.EndHeardMs()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto mixed = tk::TakeCapture();
    const auto times = tk::CaptureTimes();
    const std::size_t start = heard::FindClip(mixed, 0, *clip, 80 * 128 / 100, clip->Frames());
    if (start == heard::kNone) {
      state.SkipWithError("the verse is not in what was mixed");
      break;
    }
    for (std::size_t i = 0; i < clip->marks.size(); ++i) {
      const double out = heard::MixedAtMs(times, start + std::size_t(clip->marks[i]), clip->channels, clip->rate);
      errors.push_back(std::abs(double(*player.MarkHeardMs(int(i))) - out));
    }
    poem = poem % 100 + 1;
  }
  Report(state, errors);
}
BENCHMARK(BM_RecordedVersusHeardOnset)->Arg(0)->Arg(1)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  benchmark::Initialize(&argc, argv);
  tk::VoicePlayer volume;
  volume.SetVolume(80);  // the game's first volume, which the onsets are looked for at
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
