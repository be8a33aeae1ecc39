#pragma once
// How a reading unfolds: what the reader shows at each moment, when the card is decided,
// when the computer may move and what a take is worth. The match runs the rules every
// reading shares (the order, the takes, the wrong touches, the scores, the end) and asks
// its mode the rest; each way of reading is one mode in a file of its own.

#include <vector>

#include "game/match_state.h"
#include "game/strength.h"

class MatchView;
struct MatchOptions;
struct PracticeReading;

// What a mode sees of the match it reads for, and what it may do there.
class ReadingContext {
 public:
  // The reading position and its ticks (QuesNo, YomiTick, SubTick, Decoy, DecoyWait), which
  // the mode moves as its reading goes.
  virtual MatchState& Position() = 0;
  virtual const MatchOptions& Options() const = 0;
  virtual MatchView& View() = 0;
  // The clock the match is given, in steady milliseconds.
  virtual long long Now() const = 0;
  // The reader display for the card in `slot`, as many phrases as the reading tick
  // allows; the strength's pace for the quiz form comes with it.
  virtual void ShowVerse(int slot) = 0;
  // The reader display with the first `shown` syllables of `reading`; the pace as above.
  virtual void ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) = 0;
  // The reading at QuesNo is shown for the first time at `at`: its takes are timed from
  // then. FirstShown says whether that has happened; ForgetFirstShowing makes the next
  // showing a first one again.
  virtual void MarkFirstShowing(long long at) = 0;
  virtual bool FirstShown() const = 0;
  virtual void ForgetFirstShowing() = 0;
  // The poems whose readings have ended in this match.
  virtual const std::vector<int>& ReadPoems() const = 0;
  // The computer touches the card in `slot` by mistake: the penalty of a wrong touch, as a
  // player's, and the reading goes on.
  virtual void ComputerTouchesWrongly(int slot) = 0;
  // The reading ends with no take (a reading of a card on no board, once it is heard).
  virtual void EndReading() = 0;

  Strength CurrentStrength() const;
  int CurrentSlot();  // the slot read at QuesNo
  int CurrentPoem();  // the poem in that slot
  // Whether the poem read is on no board: a 空札, past the cards dealt.
  bool DeadReading();
  // The poems this match can still read: those of its reading order not yet read.
  std::vector<int> StillReadable();

 protected:
  ~ReadingContext() = default;
};

// A take as the mode values it: its points, and its time from the decisive syllable
// (kNoKimarijiMs when the mode knows no such moment).
struct TakeValue {
  int points;
  int kimarijiMs;
};

class ReadingMode {
 public:
  virtual ~ReadingMode() = default;

  // A new game: whatever the mode kept of the match so far is forgotten.
  virtual void NewGame() {}
  // Start has set the reading at QuesNo going from its beginning (YomiTick 0, Playing);
  // `wasPlaying` when a match already ran.
  virtual void Started(bool wasPlaying) = 0;
  // One tick of the reading timer: true when the reading has gone on and the computer may
  // be asked, false when the tick ends here (a lead-in, a decoy, no match, a pause).
  virtual bool Tick() = 0;
  // Asked after a tick that went on: whether the computer takes the card read now.
  virtual bool ComputerMoves() = 0;
  // What a take made now is worth.
  virtual TakeValue ValueOfTake() = 0;
  // The reading at QuesNo ends (a take, the computer's or 次), before the next is set.
  virtual void ReadingEnds() {}
  // The pause was toggled; the match stops or runs the timer afterwards.
  virtual void PauseChanged(bool paused) { (void)paused; }
  // The reading timer's period while a match plays, given the strength's.
  virtual int TimerPeriodMs(int strengthPeriodMs) const { return strengthPeriodMs; }
  // A mode on a clock of its own has the timer set afresh after every tick, for its next
  // moment.
  virtual bool OwnClock() const { return false; }
};

// Half the time a decoy is read before the last card: any slot of 0..99 but the last
// card's, else -1. Two draws of the game's generator.
int DrawDecoySlot(int lastSlot);
