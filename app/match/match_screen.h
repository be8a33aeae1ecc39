#pragma once
// The match as the main window shows it: the reader display, the gauge, the marks on the
// board, the score strip, the wrong-touch log, the sounds and the reading timer.

#include "game/match.h"
#include "game/poem_table.h"

class BoardArea;
class MatchTimers;
class ResultsScreen;
class ScoreStrip;
class SidePanel;
class SoundPlayers;
class StudyParts;
class VoiceParts;
struct GameOptions;

class MatchScreen final : public MatchView {
 public:
  // Every panel the match's view shows on, and what it shows with: the verses, the quiz
  // form's answer and question verses (the options) and the match's timer period.
  struct Parts {
    SidePanel& side;
    BoardArea& board;
    ScoreStrip& strip;
    ResultsScreen& results;
    SoundPlayers& sounds;
    MatchTimers& timers;
    VoiceParts& voice;
    StudyParts& study;
    const GameOptions& options;
    const PoemTable& poems;
    const Match& match;
  };
  explicit MatchScreen(const Parts& parts) : p_(parts) {}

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
  Parts p_;
};

// The steady clock a reading's time is measured by.
long long SteadyMilliseconds();
