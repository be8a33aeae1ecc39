// The kimariji practice's clock as the screen shows it: the real window in the practice,
// with a second connection to the X server watching the reader display for damage (each
// time the game's drawing reaches the server), timed on the steady clock at a microsecond.
// A syllable's error is when it reached the screen after the reading's first syllable, less
// when the reciter's pace puts it; late is positive. Idle, and with four threads spinning
// beside the game. Run under Xvfb with the xcb platform, from a start folder holding the
// data skeleton:
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/rel/bench/practice_screen_clock_bench
#include <benchmark/benchmark.h>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/main.h"
#include "game/practice_reading.h"
#include "tests/support/testing.h"
#include "toolkit/random.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsOf(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// The damage the server reports over one rectangle of a window, each report timed as it
// arrives.
class DamageWatch {
 public:
  DamageWatch(unsigned long window, int x, int y, int w, int h) : x_(x), y_(y), w_(w), h_(h) {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_damage_id);
    if (ext == nullptr || !ext->present) return;
    free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    firstEvent_ = ext->first_event;
    xcb_damage_damage_t d = xcb_generate_id(c_);
    xcb_damage_create(c_, d, static_cast<xcb_drawable_t>(window),
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c_);
    ok_ = true;
    thread_ = std::thread([this] { Run(); });
  }
  ~DamageWatch() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    xcb_disconnect(c_);
  }
  bool Ok() const { return ok_; }
  std::vector<double> Times() {
    std::lock_guard<std::mutex> lock(mutex_);
    return times_;
  }

 private:
  void Run() {
    pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
    while (!stop_) {
      if (::poll(&p, 1, 20) <= 0) continue;
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        const double at = MsOf(Clock::now());
        if ((e->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
          auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
          const xcb_rectangle_t& r = d->area;
          if (r.x < x_ + w_ && r.x + r.width > x_ && r.y < y_ + h_ && r.y + r.height > y_) {
            std::lock_guard<std::mutex> lock(mutex_);
            // One flush may come as several rectangles: one showing.
            if (times_.empty() || at - times_.back() > 1.0) times_.push_back(at);
          }
        }
        free(e);
      }
    }
  }
  xcb_connection_t* c_ = nullptr;
  int x_, y_, w_, h_;
  std::uint8_t firstEvent_ = 0;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<double> times_;
};

// Each take, timed as it happens: the reading's first showing is takeMs before it.
class Takes final : public MatchListener {
 public:
  struct Take {
    int poem;
    double at, firstShownAt;
  };
  std::vector<Take> takes;
  void MatchStarted(const MatchSetup&) override {}
  void CardTaken(Taker, int, int poem, int, int, int takeMs, int) override {
    double at = MsOf(Clock::now());
    takes.push_back({poem, at, at - takeMs});
  }
  void ReadingEnded(int, int) override {}
  void WrongTouch(Taker, int, int, int) override {}
  void MatchEnded() override {}
};

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void PracticeScreenClock(benchmark::State& state) {
  const bool loaded = state.range(0) == 1;
  const int readings = 10;
  for (auto _ : state) {
    auto z = std::make_unique<TZashiki>();
    tk::RandSeed(36);
    tk::test::ShowActive(z.get());
    z->timers.TimerP->Fire();  // the first game
    tk::test::PaintPending();
    if (!z->study.KimarijiPractice) z->study.KimarijiPracticeItem->Trigger();
    z->options.Tsuyosa = 5;  // a slow computer: most of each verse is read
    Takes takes;
    z->match.SetListener(takes);
    tk::test::NativePlace at = tk::test::NativePlaceOf(z->side.IU);
    DamageWatch watch(at.window, at.x, at.y, at.width, at.height);
    if (!watch.Ok()) {
      state.SkipWithError("no X server with the damage extension (run under xvfb-run)");
      return;
    }
    std::atomic<bool> spinning{loaded};
    std::vector<std::thread> load;
    for (int i = 0; loaded && i < 4; ++i)
      load.emplace_back([&spinning] {
        volatile unsigned long n = 0;
        while (spinning) n = n + 1;
      });
    z->side.BtnStartClick(nullptr);
    // The game's own event loop, as it runs for a player.
    while (static_cast<int>(takes.takes.size()) < readings) tk::test::RunEventLoopFor(50);
    spinning = false;
    for (std::thread& t : load) t.join();
    tk::test::RunEventLoopFor(100);

    // Each reading's showings between its first showing and its take, timed from the first:
    // syllable k is the first showing from a little before its moment on (another redraw of
    // the reader, should one come between, is passed over).
    const std::vector<double> damage = watch.Times();
    std::vector<double> errors;
    for (const Takes::Take& t : takes.takes) {
      std::vector<double> shown;
      for (double d : damage)
        if (d >= t.firstShownAt - 2 && d < t.at) shown.push_back(d);
      if (shown.empty()) continue;
      std::vector<Syllable> syllables = SyllablesOf(ReadKana(t.poem, z->options.Keisiki));
      for (std::size_t k = 1; k < syllables.size(); ++k) {
        const double due = shown[0] + syllables[k].shownAtMs;
        if (due >= t.at) break;  // taken before it
        auto at = std::lower_bound(shown.begin(), shown.end(), due - 10);
        if (at != shown.end()) errors.push_back(*at - due);
      }
    }
    state.counters["syllables"] = static_cast<double>(errors.size());
    state.counters["min_ms"] = Quantile(errors, 0);
    state.counters["median_ms"] = Quantile(errors, 0.5);
    state.counters["p95_ms"] = Quantile(errors, 0.95);
    state.counters["max_ms"] = Quantile(errors, 1);
    z->match.SetListener(NoMatchListener());
  }
}
BENCHMARK(PracticeScreenClock)->Arg(0)->Arg(1)->ArgName("loaded")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
