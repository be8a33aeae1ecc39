#pragma once
// 決まり字練習 read aloud, as a reading mode: the voice sets the pace. Each syllable is shown
// when it is heard, the decisive syllable's time is the moment it is heard, and the
// computer moves its reaction after that. In the competition's rhythm each verse is led by
// the previous poem's lower verse (the 序歌 before the first), at the same gap every time.
// Without a voice to hear (no speech, a recording that fails) the verse is read on the
// match's clock at the reciter's pace, as the practice on screen reads it.

#include <optional>

#include "game/human_opponent.h"
#include "game/practice_reading.h"
#include "game/reading_mode.h"
#include "game/reading_rhythm.h"

// What the practice asks of the voice; the window gives it (the toolkit's voice player).
class PracticeVoice {
 public:
  virtual ~PracticeVoice() = default;
  // Says the reading's verse, after `lead` when the rhythm leads it; returns at once.
  // `lead` is the reading's position and the poem whose lower verse leads (0: the 序歌).
  struct Lead {
    int position = 1;
    int previousPoem = 0;
  };
  virtual void Say(const PracticeReading& reading, std::optional<Lead> lead) = 0;
  // The verse of poem n (and its lower verse, which leads the reading after it in the
  // rhythm) is made ahead, while the one before is read.
  virtual void Prepare(int poem) = 0;
  virtual void Stop() = 0;
  // What is said now: nullopt while it is still being made or started; false once it is
  // known that nothing will be heard (no speech, a failed recording and its stand-in).
  virtual std::optional<bool> Heard() const = 0;
  // Whether its syllables are marked (a recording without labels is not).
  virtual bool Marked() const = 0;
  // On the match's clock: when syllable i of the verse is heard (its moment once mixed,
  // else when it will be, from the voice's start), and when the whole has been heard.
  virtual std::optional<long long> SyllableAt(int i) const = 0;
  virtual std::optional<long long> StartAt() const = 0;
  virtual std::optional<long long> EndAt() const = 0;
};

class VoicePractice final : public ReadingMode {
 public:
  VoicePractice(ReadingContext& match, PracticeVoice& voice, bool rhythm);

  void NewGame() override;
  void Started(bool wasPlaying) override;
  bool Tick() override;
  bool ComputerMoves() override;
  TakeValue ValueOfTake() override;
  void ReadingEnds() override;
  void PauseChanged(bool paused) override;
  int TimerPeriodMs(int) const override;

  const PracticeReading& CurrentReading() const;
  // What the computer plays on the reading shown, its moments as on screen (from the first
  // showing at the reciter's pace); here they count from the decisive syllable heard.
  const ComputerPlay& ComputerPlayShown() const { return play_; }

 private:
  bool Leads() const;  // the rhythm is on and the form reads the upper verse
  void Say();
  // When syllable i is heard, on the match's clock: the voice's, or the reciter's pace on
  // the clock from the first showing when no voice is heard.
  std::optional<long long> SyllableAt(int i) const;
  bool ReadDecoy(long long now);
  // The decisive syllable's moment (the first's for a reading without one), as the voice
  // says or as a pause found it.
  std::optional<long long> DecisiveAt() const;
  void TouchWronglyWhenDue(long long now);

  ReadingContext& m_;
  PracticeVoice& voice_;
  bool rhythm_;
  mutable PracticeReading reading_;
  mutable int readingPosition_ = 0;
  long long nextAt_ = 0;          // the end of the lead-in
  bool saying_ = false;           // the voice was asked for the reading at QuesNo
  bool onClock_ = false;          // nothing is heard: the reciter's pace on the clock
  long long clockAt_ = 0;         // the first syllable's moment then
  PoemKnowledge knows_;           // drawn as a match starts
  ComputerPlay play_;             // of the reading shown
  bool wrongTouched_ = false;
  int shown_ = 0;
  bool answerShown_ = false;
  long long pausedAt_ = 0;
  std::optional<long long> decisiveAt_;  // the decisive syllable's moment as a pause found it
  int lastPoem_ = 0;              // the poem whose reading ended last
  PracticeReading decoy_;
  long long decoyAt_ = 0;
  int decoyShown_ = -1;
};
