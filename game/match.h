#pragma once
// A match of uta-garuta without a window: the deal, the readings, the ticks, the taken
// cards, each side's score, the computer's take, the pause and the end, with the rules that
// change them. How a reading unfolds is the match's reading mode (game/reading_mode.h).
// The window turns its events into calls here and draws what the match tells its view;
// whoever keeps the history hears it from the match's listener.

#include <functional>
#include <memory>
#include <vector>

#include "game/match_listener.h"
#include "game/match_state.h"
#include "game/match_view.h"
#include "game/practice_reading.h"
#include "game/reading_mode.h"

struct ReviewPlan;

using ReadingModeMaker = std::function<std::unique_ptr<ReadingMode>(ReadingContext& match)>;

// Steady milliseconds; only differences count.
using MatchClock = std::function<long long()>;

class Match final : private ReadingContext {
 public:
  Match(const MatchOptions& options, MatchView& view, MatchClock clock);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // The listener hears from now on; NoMatchListener() hears nothing.
  void SetListener(MatchListener& listener) { listener_ = &listener; }
  // 0 plain, 1 weak-poem, 2 kimariji (kKimarijiPractice): told to the listener when a match
  // starts. A different practice brings its reading mode from now on: the one
  // ReadingModeFor gives (game/reading_modes.h), or the one `make` makes, for a mode that
  // needs what only the window has (a voice's clock).
  void SetPractice(int practice);
  void SetPractice(int practice, const ReadingModeMaker& make);
  int Practice() const { return practice_; }
  const ReadingMode& Mode() const { return *mode_; }
  // The clock a take's time and a reading by the clock are measured by.
  void SetClock(MatchClock clock) { clock_ = std::move(clock); }

  // Where the match stands, under the given names: read-only, the match alone moves it.
  const MatchState& State() const { return s_; }
  // The match about to start, as the listener hears it.
  MatchSetup Setup() const;

  // The board and the reading order, dealt into the match's tables (game/deal.h).
  void DealBoard(int rangeItem, bool sorted);
  void DealBoardForReview(int rangeItem, bool sorted, const ReviewPlan& plan);
  void DealReadingOrder(bool sorted);
  // With `dead` 空札 (0..60) read among the cards: poems on no board, drawn at random.
  void DealReadingOrder(bool sorted, int dead);
  // The board from a card set (game/card_sets.h): as many cards as DealSet lays, the review
  // order choosing among the set when a plan is given.
  void DealBoardFromSet(const std::vector<int>& set, bool fill, bool sorted,
                        const ReviewPlan* plan);
  // Everything as at start-up: no match, the first reading, every counter 0, and the
  // tables undealt (slot n holds poem n and is read n-th).
  void Reset();
  void Undeal();
  // The first game of the run reads from its first reading to its fortieth.
  void PrepareFirstGame();
  // A new game: every counter, the taken cards and the log's numbering back to the start;
  // a match reads as many poems as the deal laid cards, and the empty slots count as taken.
  void NewGame();
  // The results have taken the players' totals: a later merge of this match adds nothing.
  void ClearTotals();

  // The reading timer's period: the strength's pace for the quiz form, set as each verse
  // is shown and when a strength is chosen; while a match plays its mode may run the
  // timer at a period of its own (TimerPeriodMs).
  int Interval() const { return interval_; }
  int TimerPeriodMs() const;
  // The strength's pace before anything is shown (start-up).
  void ResetPace();
  // A strength was chosen (the options hold it): its name, and the timer at its pace at
  // once, also when it was paused or stopped.
  void StrengthChosen();

  // Start: the reading at QuesNo from its beginning; a match begins unless one runs.
  void Start();
  // One tick of the reading timer up to the computer's turn; false when the tick ends there
  // (lead-in, no match, a decoy or its wait).
  bool Tick();
  // The rest of a reading tick: the computer takes the card when nobody did in time.
  void ComputerTurn();
  // The next reading, or the end of the match after the last.
  void Next();
  void TogglePause();  // pause, or go on

  // A mouse press of player A on the board's cell; onGrid is false in the picture's
  // margins. Outside a match it previews the card. A press on the last card while a decoy
  // is read is a wrong touch.
  void Click(int col, int row, bool onGrid);
  // A select key of a player on the card under that player's cursor; outside a match it
  // previews the card.
  void Select(Player player, int col, int row);
  // A touch of the card at (col, row) judged: the card read is taken, any other is a wrong
  // touch. Refused when no match runs.
  void Touch(Player player, int col, int row);
  // A key of the player pressed during a match (a cursor's step): the player is in it.
  void PlayerActed(Player player);
  // The "正歌" button: the answer, and the computer's mark on the card read.
  void ShowAnswer();
  // A click on the score strip: the answer in learning mode.
  void AnswerOnRequest();
  // The reader display for the card in `slot` again (a new face), at the reading's pace.
  void ShowVerse(int slot) override;

 private:
  // What the reading mode sees of the match.
  MatchState& Position() override { return s_; }
  const MatchOptions& Options() const override { return o_; }
  MatchView& View() override { return view_; }
  long long Now() const override { return clock_(); }
  void ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) override;
  void MarkFirstShowing(long long at) override;
  bool FirstShown() const override { return shownPosition_ == s_.QuesNo; }
  void ForgetFirstShowing() override { shownPosition_ = 0; }
  const std::vector<int>& ReadPoems() const override { return readPoems_; }
  void ComputerTouchesWrongly(int slot) override;
  void EndReading() override { Next(); }

  void SetReadingPace();
  void Preview(int slot);
  // The judging steps: a right take, which ends the reading, and a wrong touch, a penalty
  // after which the reading goes on.
  void Take(Player player, int slot);
  void TouchWrongly(Player player, int slot);
  // Kind 0: the computer took the card read; kind 1: the card in `slot` was touched wrongly.
  void Mada(int slot, int kind);
  int TakeMs() const;
  // Whether the listener hears of this side's touches: only during a match it has been
  // told of, and player B only when two people play.
  bool Reported(Player player) const;

  // Tests set up a position to play from (tests/game/match_position.h).
  friend struct MatchPositionForTests;

  const MatchOptions& o_;
  MatchView& view_;
  MatchClock clock_;
  MatchListener* listener_;
  MatchState s_;
  int practice_ = 0;
  std::unique_ptr<ReadingMode> mode_;
  int interval_ = 900;
  bool ended_ = false;      // the last reading has ended since the new game
  bool recording_ = false;  // the listener was told this match started and not yet ended
  bool twoPlayers_ = false; // as the match started
  int shownPosition_ = 0;   // the reading whose first showing is shownAt_
  long long shownAt_ = 0;
  std::vector<int> readPoems_;  // the poems whose readings have ended in this match
};
