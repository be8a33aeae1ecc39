#pragma once
// 決まり字練習 as a reading mode: the verse read syllable by syllable at a reciter's steady
// pace on the match's clock, decided at the last syllable of its kimariji among the poems
// this match can still read (its cards and its 空札); the computer plays as a person at its
// strength (game/human_opponent.h), reacting after that syllable as it was shown, and a
// take is worth less the longer it comes after it. A 空札 is read and ends once heard.

#include <optional>

#include "game/human_opponent.h"
#include "game/practice_reading.h"
#include "game/reading_mode.h"

// The practice runs on its own clock, not on the strength's ticks: the reading timer is
// set at every tick to fire when the next syllable (or the computer's move, or the end of
// a lead-in) falls due, and at least this often, for the gauge and the music.
inline constexpr int kPracticeTimerMs = 20;
// A 空札 ends this long after it has been heard: nobody could take it.
inline constexpr int kPracticeDeadWaitMs = 1000;
// From the end of a reading (or Start) to the next one's first syllable, at every strength.
inline constexpr int kPracticeLeadInMs = 2000;
// How long a decoy before the last card is read: its first phrase, syllable by syllable.
inline constexpr int kPracticeDecoyMs = 1500;
// One block of the gauge, and one reading tick, of a practice reading.
inline constexpr int kPracticeTickMs = 100;

class KimarijiPractice final : public ReadingMode {
 public:
  explicit KimarijiPractice(ReadingContext& match) : m_(match) {}

  void NewGame() override;
  void Started(bool wasPlaying) override;
  bool Tick() override;
  bool ComputerMoves() override;
  TakeValue ValueOfTake() override;
  void ReadingEnds() override;
  void PauseChanged(bool paused) override;
  int TimerPeriodMs(int) const override;
  bool OwnClock() const override { return true; }

  // The reading at the current position, its decisive syllable among the poems not yet
  // read in this match.
  const PracticeReading& CurrentReading() const;
  // When the computer takes the reading shown, in ms from its first syllable, as the
  // reciter's pace places the decisive syllable; what it plays there.
  int ComputerTakeAtMs() const { return play_.takeAtMs; }
  const ComputerPlay& ComputerPlayShown() const { return play_; }

 private:
  bool ReadDecoy(long long now);
  void ShowSyllables(long long elapsed);
  long long Elapsed() const;
  // The practice ms since the decisive syllable was shown; none before it is.
  std::optional<long long> SinceDecisive(long long elapsed) const;
  void TouchWronglyWhenDue(long long elapsed);

  ReadingContext& m_;
  // Made when first asked for at a position.
  mutable PracticeReading reading_;  // of readingPosition_
  mutable int readingPosition_ = 0;
  long long practiceAt_ = 0;      // the first syllable's time, moved on by pauses
  long long pausedAt_ = 0;
  long long nextShowingAt_ = 0;   // the end of the lead-in
  PoemKnowledge knows_;  // drawn as a match starts
  ComputerPlay play_;    // of the reading shown
  bool wrongTouched_ = false;
  long long decisiveShownAt_ = -1;  // practice ms of its showing; -1 not yet
  int syllablesShown_ = 0;
  bool answerShown_ = false;
  PracticeReading decoy_;
  int decoyLength_ = 0;  // the syllables of the decoy's first phrase, all it reads
  long long decoyAt_ = 0;
  int decoyShown_ = -1;
};

// The computer's wrong touch, in every practice: the card left on the board, other than the
// one read, whose verse begins most like the verse being read.
void TouchTheLikeliestWrongCard(ReadingContext& m, const Text& verse);
