#pragma once
// The match as the main window shows it: the reader display, the gauge, the marks on the
// board, the score strip, the wrong-touch log, the sounds and the reading timer.

#include "game/match.h"
#include "toolkit/color.h"

class TZashiki;

class MatchScreen final : public MatchView {
 public:
  explicit MatchScreen(TZashiki& z) : z_(z) {}

  void ShowVerse(int slot) override;
  void ShowGauge(int tick) override;
  void ClearGauge() override;
  void ShowTick(int tick) override;
  void ShowAnswer(int poem) override;
  void MarkTaken(int slot, bool byComputer) override;
  void MarkWrongTouch(int slot, Player player) override;
  void ShowScore(Taker who, int cards, int points) override;
  void ShowReadingNumber(int position) override;
  void ShowStrength(int tsuyosa) override;
  void AddToLog(const std::vector<LogEntry>& entries) override;
  void TouchSound() override;
  void CardSound() override;
  void RunTimer() override;
  void StopTimer() override;
  void MatchRecorded() override;
  void ShowResults() override;
  void ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) override;
  void ReadingCue() override;

 private:
  TZashiki& z_;
};

// The kimariji as the reader display marks it when a practice reading ends: red, as karuta
// books print it.
inline constexpr tk::Color kKimarijiColor = tk::clRed;

// The steady clock a reading's time is measured by.
long long SteadyMilliseconds();
