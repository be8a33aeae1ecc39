#pragma once
// A match of uta-garuta without a window: the readings, the ticks, the decoys, the taken
// cards, each side's score, the computer's take, the pause and the end, with the rules that
// change them. The window turns its events into calls here and draws what the match tells
// its view; whoever keeps the history hears it from the match's listener.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/array.h"
#include "game/match_listener.h"
#include "game/ote_entry.h"
#include "game/practice_reading.h"
#include "toolkit/text.h"

inline constexpr int kPoems = 100;
inline constexpr int kSlots = 40;

// The options a match plays by. The window's options hold them under these names and the
// match reads them as they stand, so a change of strength applies at once.
struct MatchOptions {
  int Keisiki = 1;     // quiz form 1..4
  int Tsuyosa = 3;     // the computer's strength, 1 strongest
  int Taisen = 1;      // 1: two people on one keyboard, 0: against the computer
  int LearnSign = -1;  // learning mode on when >= 0: the answer on request
  Text NameA = sj("業平");
  Text NameB = sj("小町");
  bool operator==(const MatchOptions&) const = default;
};

// Where a match stands. A board slot's card is taken when Torifuda[slot] is 1; the deal
// fills HudaNo (slot -> poem) and YomiNo (reading position -> slot), and says how many cards
// it laid: slots 1..Cards hold them, the others stay empty.
struct MatchState {
  Array<int, 1, 100> HudaNo;
  Array<int, 1, 100> YomiNo;
  Array<int, 1, 40> Torifuda;
  int Cards = kSlots;

  bool Playing = false;
  int QuesNo = 1;
  int QuesMax = 40;
  int YomiTick = 0;
  int SubTick = 0;
  std::uint8_t Pause = 0;
  bool Decoy = false;
  int DecoyWait = 0;
  int Logged = 0;
  int OteCount = 0;

  // A is 甲 (the mouse and the first keyboard player), B is 乙, Com is the computer.
  int HitA = 0, HitB = 0, HitCom = 0;
  int PointA = 0, PointB = 0, PointCom = 0;
  int MissA = 0, MissB = 0;

  MatchState() {
    for (int n = 1; n <= kPoems; ++n) {
      HudaNo[n] = n;
      YomiNo[n] = n;
    }
  }
};

// One entry of the wrong-touch log: its number, its mark and the poem it names.
struct LogEntry {
  int number;
  OteMark mark;
  int poem;
};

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
  virtual void MarkWrongTouch(int slot, char player) = 0;  // player A's frame, or any other
  virtual void ShowScore(Taker who, int cards, int points) = 0;
  virtual void ShowReadingNumber(int position) = 0;
  virtual void ShowStrength(int tsuyosa) = 0;
  virtual void AddToLog(const std::vector<LogEntry>& entries) = 0;  // one step, maybe empty
  virtual void TouchSound() = 0;
  virtual void CardSound() = 0;
  virtual void RunTimer() = 0;   // the reading timer at its interval
  virtual void StopTimer() = 0;
  virtual void MatchRecorded() = 0;  // the last reading of a match has ended
  virtual void ShowResults() = 0;
  // 決まり字練習: the reader display with the first `shown` syllables of the reading, in the
  // columns of a reading by phrases, its kimariji marked when `markKimariji`.
  virtual void ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) = 0;
  virtual void ReadingCue() = 0;  // the reader's cue, as each phrase begins
};

// 決まり字練習 runs on its own clock, not on the strength's ticks: the reading timer fires
// this often so that a syllable is drawn within this much of its time.
inline constexpr int kPracticeTimerMs = 20;
// From the end of a reading (or Start) to the next one's first syllable, at every strength.
inline constexpr int kPracticeLeadInMs = 2000;
// How long a decoy before the last card is read: its first phrase, syllable by syllable.
inline constexpr int kPracticeDecoyMs = 1500;
// One block of the gauge, and one reading tick, of a practice reading.
inline constexpr int kPracticeTickMs = 100;

// Steady milliseconds; only differences count.
using MatchClock = std::function<long long()>;

class Match {
 public:
  Match(const MatchOptions& options, MatchView& view, MatchClock clock);

  // The listener hears from now on; NoMatchListener() hears nothing.
  void SetListener(MatchListener& listener) { listener_ = &listener; }
  // 0 plain, 1 weak-poem, 2 kimariji (kKimarijiPractice): told to the listener when a match
  // starts. The kimariji practice reads syllable by syllable on the clock and lets the
  // computer take at its reaction after the decisive syllable.
  void SetPractice(int practice) { practice_ = practice; }
  bool KimarijiPractice() const { return practice_ == kKimarijiPractice; }
  // The clock a take's time and the practice's syllables are measured by.
  void SetClock(MatchClock clock) { clock_ = std::move(clock); }
  // The kimariji practice's reading at the current position, its decisive syllable among
  // the poems not yet read in this match.
  const PracticeReading& CurrentPracticeReading();
  // When the computer takes the practice reading shown, in ms from its first syllable.
  int ComputerTakeAtMs() const { return computerAtMs_; }

  const MatchState& State() const { return s_; }
  // The deal fills the tables here; the results screen clears the players' counters after
  // ranking; tests set up a position to play from.
  MatchState& State() { return s_; }

  // A new game: every counter, the taken cards and the log's numbering back to the start;
  // a match reads as many poems as the deal laid cards, and the empty slots count as taken.
  void NewGame();
  // Start: the reading at QuesNo from its first phrase; a match begins unless one runs.
  void BtnStartClick();
  // One tick of the reading timer up to the computer's turn; false when the tick ends there
  // (lead-in, no match, a decoy or its wait).
  bool ReadingTick();
  // The rest of a reading tick: the computer takes the card when nobody did in time.
  void ComputerTurn();
  // The next reading, or the end of the match after the last.
  void BtnNextClick();
  void SpeedButton1Click();  // pause, or go on

  // A mouse press on the board's cell; onGrid is false in the picture's margins. Outside a
  // match it previews the card.
  void MouseTouch(int col, int row, bool onGrid);
  // The player tags: "b" is player A (the mouse and the first keyboard player), "g" player
  // B; any other tag counts for nobody.
  // A select key of a player on the card under that player's cursor.
  void Hantei(char player, int col, int row);
  // A key of the player pressed during a match (a cursor's step): the player is in it.
  void PlayerActed(char player);
  // A right take of the card at (col, row), which ends the reading.
  void Atari(char player, int col, int row);
  // A wrong touch of the card at (col, row): a penalty, and the reading goes on.
  void Hazure(char player, int col, int row);
  // The "正歌" button: the answer, and the computer's mark on the card read.
  void BtnAnsClick();
  // A click on the score strip: the answer in learning mode.
  void PanelGClick();
  // Kind 0: the computer took the card read; kind 1: the card at (col, row) was touched wrongly.
  void Mada(int col, int row, int kind);

  // The match about to start, as the listener hears it.
  MatchSetup Setup() const;

 private:
  void Preview(int slot);
  void ShowReading(int slot);  // the reading's first showing starts its clock
  int TakeMs() const;
  // Whether the listener hears of this side's touches: only during a match it has been
  // told of, and player B only when two people play.
  bool Reported(char player) const;
  // The kimariji practice's side of a reading tick, a take's time from the decisive
  // syllable (kNoKimarijiMs outside the practice), read once a take, and its points.
  bool PracticeTick();
  int KimarijiMs();
  int ScoreOfTake(int kimarijiMs) const;
  long long PracticeElapsed() const;
  int DrawDecoy(int slot);
  void ShowPracticeSyllables(long long elapsed);

  const MatchOptions& o_;
  MatchView& view_;
  MatchClock clock_;
  MatchListener* listener_;
  MatchState s_;
  int practice_ = 0;
  bool ended_ = false;      // the last reading has ended since the new game
  bool recording_ = false;  // the listener was told this match started and not yet ended
  bool twoPlayers_ = false; // as the match started
  int shownPosition_ = 0;   // the reading whose first showing is shownAt_
  long long shownAt_ = 0;

  // The kimariji practice.
  std::vector<int> readPoems_;    // the poems whose readings have ended in this match
  PracticeReading reading_;       // of readingPosition_
  int readingPosition_ = 0;
  long long practiceAt_ = 0;      // the first syllable's time, moved on by pauses
  long long pausedAt_ = 0;
  long long nextShowingAt_ = 0;   // the end of the lead-in
  int computerAtMs_ = 0;
  int syllablesShown_ = 0;
  bool answerShown_ = false;
  PracticeReading decoy_;
  int decoyLength_ = 0;  // the syllables of the decoy's first phrase, all it reads
  long long decoyAt_ = 0;
  int decoyShown_ = 0;
};
