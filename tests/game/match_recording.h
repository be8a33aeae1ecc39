#pragma once
// A match without a window for the rules' tests: its view and its listener write down
// every call as a line, and its clock is a number the test moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/match.h"
#include "tests/game/match_position.h"
#include "toolkit/random.h"

namespace match_test {

inline std::string Who(Taker who) {
  return who == Taker::PlayerA ? "A" : who == Taker::PlayerB ? "B" : "C";
}

class RecordingView final : public MatchView {
 public:
  std::vector<std::string> calls;

  void ShowVerse(int slot) override { Add("verse " + N(slot)); }
  void ShowGauge(int tick) override { Add("gauge " + N(tick)); }
  void ClearGauge() override { Add("clear gauge"); }
  void ShowTick(int tick) override { Add("tick " + N(tick)); }
  void ShowAnswer(int poem) override { Add("answer " + N(poem)); }
  void MarkTaken(int slot, bool byComputer) override {
    Add("taken " + N(slot) + (byComputer ? " computer" : " player"));
  }
  // Written with the window's tags: b for player A, g for player B, x for nobody.
  void MarkWrongTouch(int slot, Player player) override {
    Add("wrong " + N(slot) + " " + (player == Player::A ? "b" : player == Player::B ? "g" : "x"));
  }
  void ShowScore(Taker who, int cards, int points) override {
    Add("score " + Who(who) + " " + N(cards) + " " + N(points));
  }
  void ShowReadingNumber(int position) override { Add("number " + N(position)); }
  void ShowStrength(int tsuyosa) override { Add("strength " + N(tsuyosa)); }
  void AddToLog(const std::vector<LogEntry>& entries) override {
    std::string line = "log";
    for (const LogEntry& e : entries) {
      const char* mark = e.mark == OteMark::Missed ? "未" : e.mark == OteMark::Right ? "正" : "誤";
      line += " " + N(e.number) + mark + N(e.poem);
    }
    Add(line);
  }
  void TouchSound() override { Add("touch sound"); }
  void CardSound() override { Add("card sound"); }
  void RunTimer() override { Add("run timer"); }
  void StopTimer() override { Add("stop timer"); }
  void MatchRecorded() override { Add("recorded"); }
  void ShowResults() override { Add("results"); }
  void ShowSyllables(const PracticeReading& reading, int shown, bool marked) override {
    Add("syllables " + N(reading.poem) + " " + N(shown) + (marked ? " marked" : ""));
  }
  void ReadingCue() override { Add("cue"); }

  bool Saw(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

 private:
  static std::string N(int v) { return std::to_string(v); }
  void Add(const std::string& line) { calls.push_back(line); }
};

class RecordingListener final : public MatchListener {
 public:
  std::vector<std::string> events;
  MatchSetup setup;

  void MatchStarted(const MatchSetup& s) override {
    setup = s;
    events.push_back("started at " + std::to_string(s.firstPosition));
  }
  void CardTaken(Taker who, int position, int poem, int tick, int points, int takeMs,
                 int kimarijiMs) override {
    events.push_back("taken " + Who(who) + " " + std::to_string(position) + " poem " +
                     std::to_string(poem) + " tick " + std::to_string(tick) + " points " +
                     std::to_string(points) + " ms " + std::to_string(takeMs) +
                     (kimarijiMs == kNoKimarijiMs ? "" : " kimariji " + std::to_string(kimarijiMs)));
  }
  void ReadingEnded(int position, int poem) override {
    events.push_back("ended " + std::to_string(position) + " poem " + std::to_string(poem));
  }
  void DeadReadingEnded(int position, int poem) override {
    events.push_back("dead ended " + std::to_string(position) + " poem " + std::to_string(poem));
  }
  void WrongTouch(Taker who, int position, int cardPoem, int readPoem) override {
    events.push_back("wrong " + Who(who) + " " + std::to_string(position) + " card " +
                     std::to_string(cardPoem) + " read " + std::to_string(readPoem));
  }
  void MatchEnded() override { events.push_back("match ended"); }
};

// A match dealt so that the poem in slot s is poem 100 - s + 1 and reading k reads slot k:
// poem numbers and slots never coincide, so a test sees which one a call names.
class MatchFixture : public ::testing::Test {
 protected:
  MatchOptions options;
  RecordingView view;
  RecordingListener listener;
  long long now = 50000;
  Match match{options, view, [this] { return now; }};

  void SetUp() override {
    tk::RandSeed(1);
    match.SetListener(listener);
    match.NewGame();
    for (int s = 1; s <= kPoems; ++s) TestPosition(match).HudaNo[s] = kPoems + 1 - s;
  }

  MatchState& S() { return TestPosition(match); }
  int Slot() { return S().YomiNo[S().QuesNo]; }
  int PoemOf(int slot) { return S().HudaNo[slot]; }
  static int Col(int slot) { return (slot - 1) % 10; }
  static int Row(int slot) { return (slot - 1) / 10; }

  // One tick of the reading timer, as the window runs it.
  void Tick() {
    if (match.Tick()) match.ComputerTurn();
  }
  // Ticks until the current reading stands at reading tick m (or has ended).
  void TickTo(int m) {
    int q = S().QuesNo;
    for (int n = 0; n < 500 && S().YomiTick < m && S().QuesNo == q && S().Playing; ++n) Tick();
  }
  // The last reading, started and past its decoys, at reading tick m.
  void LastReadingAt(int m) {
    S().QuesNo = 40;
    match.Start();
    for (int n = 0; n < 2000 && S().YomiTick == 0; ++n) Tick();
    TickTo(m);
  }
  void Forget() {
    view.calls.clear();
    listener.events.clear();
  }
};

}  // namespace match_test
