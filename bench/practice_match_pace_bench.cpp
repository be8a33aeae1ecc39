// The kimariji practice as the match runs it: a whole match of 40 readings on the real event
// loop and steady clock, the reading timer at the practice's period but jittered on every
// tick and each tick loaded with some milliseconds of work, as a busy machine would. What the
// match asks its view to draw is timed against when each syllable is due, from the first
// showing of its reading. The lead-ins are skipped (the match's clock jumps over them) so a
// match takes a minute or two instead of three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/match.h"
#include "tests/game/match_position.h"
#include "toolkit/application.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Draws nothing; times each syllable the match shows against its due time.
class TimingView final : public MatchView {
 public:
  explicit TimingView(const MatchClock& clock) : clock_(clock) {}
  double worstLate = 0, sumLate = 0;
  long long syllables = 0;
  int readings = 0;  // and decoys

  void ShowSyllables(const PracticeReading& r, int shown, bool marked) override {
    if (marked || r.poem == 0) return;
    long long now = clock_();
    if (&r != current_ || r.poem != poem_ || shown < drawn_) {  // a decoy, or the next reading
      current_ = &r;
      poem_ = r.poem;
      drawn_ = 0;
      firstAt_ = now;
    }
    if (drawn_ == 0) ++readings;
    for (; drawn_ < shown; ++drawn_, ++syllables) {
      double late = static_cast<double>(now - firstAt_ - r.syllables[drawn_].shownAtMs);
      worstLate = std::max(worstLate, late);
      sumLate += late;
    }
  }
  void ShowVerse(int) override {}
  void ShowGauge(int) override {}
  void ClearGauge() override {}
  void ShowTick(int) override {}
  void ShowAnswer(int) override {}
  void MarkTaken(int, bool) override {}
  void MarkWrongTouch(int, Player) override {}
  void ShowScore(Taker, int, int) override {}
  void ShowReadingNumber(int) override {}
  void ShowStrength(int) override {}
  void AddToLog(const std::vector<LogEntry>&) override {}
  void TouchSound() override {}
  void CardSound() override {}
  void RunTimer() override {}
  void StopTimer() override {}
  void MatchRecorded() override {}
  void ShowResults() override {}
  void ReadingCue() override {}

 private:
  const MatchClock& clock_;
  const PracticeReading* current_ = nullptr;
  int poem_ = 0;
  int drawn_ = 0;
  long long firstAt_ = 0;
};

void PracticeMatchPace(benchmark::State& state) {
  const int loadMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    tk::RandSeed(2026);
    long long skipped = 0;  // lead-ins jumped over
    MatchClock clock = [&] {
      using namespace std::chrono;
      return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count() + skipped;
    };
    TimingView view(clock);
    MatchOptions options;
    options.Tsuyosa = 1;  // 神様: the readings are short, the syllables before the take many
    Match match(options, view, clock);
    match.SetPractice(kKimarijiPractice);
    match.NewGame();
    for (int s = 2; s <= kPoems; ++s)
      std::swap(TestPosition(match).HudaNo[s], TestPosition(match).HudaNo[1 + tk::Random(s)]);
    match.Start();
    tk::Timer timer;
    long long ticks = 0;
    Clock::time_point start = Clock::now();
    timer.OnTimer = [&](tk::Object*) {
      ++ticks;
      Clock::time_point busy = Clock::now() + std::chrono::milliseconds(tk::Random(loadMs + 1));
      while (Clock::now() < busy) {
      }
      const MatchState& s = match.State();
      if (s.Playing && s.YomiTick == 0 && !s.Decoy) skipped += kPracticeLeadInMs;
      if (match.Tick()) match.ComputerTurn();
      timer.SetInterval(kPracticeTimerMs / 2 + tk::Random(kPracticeTimerMs + 1));
    };
    timer.SetInterval(kPracticeTimerMs);
    while (match.State().Playing) tk::Application::WaitForEvents();
    timer.SetInterval(0);
    state.counters["load_ms"] = loadMs;
    state.counters["readings"] = view.readings;
    state.counters["syllables"] = static_cast<double>(view.syllables);
    state.counters["worst_late_ms"] = view.worstLate;
    state.counters["mean_late_ms"] = view.syllables ? view.sumLate / view.syllables : 0;
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["match_s"] =
        std::chrono::duration<double>(Clock::now() - start).count();
  }
}
BENCHMARK(PracticeMatchPace)->Arg(0)->Arg(15)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
