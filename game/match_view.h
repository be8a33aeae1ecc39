#pragma once
// What the window shows of a match, apart from the match, so that a reading mode can tell
// the view without knowing the match it reads for.

#include "game/match_listener.h"
#include "game/match_state.h"
#include "game/practice_reading.h"

// What the window shows of a match, told by the match as it happens.
class MatchView {
 public:
  virtual ~MatchView() = default;
  // The reader display for the card in this slot (a decoy may name any of 0..99), as many
  // phrases as the reading tick allows, with the reading cue.
  virtual void ShowVerse(int slot) = 0;
  virtual void ShowGauge(int tick) = 0;  // the gauge's block of this reading tick
  virtual void ClearGauge() = 0;
  virtual void ShowTick(int tick) = 0;
  virtual void ShowAnswer(int poem) = 0;                // the verse on the card and the verse read
  virtual void MarkTaken(int slot, bool byComputer) = 0;  // both players' takes look alike
  virtual void MarkWrongTouch(int slot, Player player) = 0;  // player A's frame, or any other
  virtual void ShowScore(Taker who, int cards, int points) = 0;
  virtual void ShowReadingNumber(int position) = 0;
  virtual void ShowStrength(int tsuyosa) = 0;
  virtual void AddToLog(const std::vector<LogEntry>& entries) = 0;  // one step, maybe empty
  virtual void TouchSound() = 0;
  virtual void CardSound() = 0;
  virtual void RunTimer() = 0;   // the reading timer at the match's TimerPeriodMs()
  virtual void StopTimer() = 0;
  virtual void MatchRecorded() = 0;  // the last reading of a match has ended
  virtual void ShowResults() = 0;
  // A reading by syllables: the reader display with the first `shown` syllables of the
  // reading, in the columns of a reading by phrases, its kimariji marked when `markKimariji`.
  virtual void ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) = 0;
  virtual void ReadingCue() = 0;  // the reader's cue, as each phrase begins
};
