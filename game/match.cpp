#include "game/match.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/deal.h"
#include "game/reading_modes.h"

namespace {

// The counters of a player's side.
struct Side {
  Taker who;
  int* hit;
  int* point;
  int* miss;
};

// Nobody's side for a touch that counts for no player.
std::optional<Side> SideOf(MatchState& s, Player player) {
  if (player == Player::A) return Side{Taker::PlayerA, &s.HitA, &s.PointA, &s.MissA};
  if (player == Player::B) return Side{Taker::PlayerB, &s.HitB, &s.PointB, &s.MissB};
  return std::nullopt;
}

int SlotOfCell(int col, int row) { return row * 10 + col + 1; }

}  // namespace

Match::Match(const MatchOptions& options, MatchView& view, MatchClock clock)
    : o_(options),
      view_(view),
      clock_(std::move(clock)),
      listener_(&NoMatchListener()),
      mode_(ReadingModeFor(0, *this)) {}

Match::~Match() = default;

void Match::SetPractice(int practice) {
  SetPractice(practice, [practice](ReadingContext& match) { return ReadingModeFor(practice, match); });
}

void Match::SetPractice(int practice, const ReadingModeMaker& make) {
  // Start asks at every press: the same practice keeps its mode and where its reading is.
  if (practice == practice_) return;
  practice_ = practice;
  mode_ = make(*this);
}

MatchSetup Match::Setup() const {
  MatchSetup setup;
  setup.quizForm = o_.Keisiki;
  setup.strength = o_.Tsuyosa;
  setup.twoPlayers = o_.Taisen == 1;
  setup.nameA = o_.NameA;
  if (setup.twoPlayers) setup.nameB = o_.NameB;
  setup.firstPosition = s_.QuesNo;
  setup.practice = practice_;
  return setup;
}

void Match::DealBoard(int rangeItem, bool sorted) {
  s_.Cards = kSlots;
  DealCards(s_.HudaNo, rangeItem, sorted);
}

void Match::DealBoardForReview(int rangeItem, bool sorted, const ReviewPlan& plan) {
  s_.Cards = kSlots;
  DealForReview(s_.HudaNo, rangeItem, sorted, plan);
}

void Match::DealBoardFromSet(const std::vector<int>& set, bool fill, bool sorted,
                             const ReviewPlan* plan) {
  s_.Cards = DealSet(s_.HudaNo, set, fill, sorted, plan);
}

void Match::DealReadingOrder(bool sorted) { DealReadingOrder(sorted, 0); }

void Match::DealReadingOrder(bool sorted, int dead) {
  ::DealReadingOrder(s_.YomiNo, sorted, s_.Cards);
  s_.Dead = AddDeadReadings(s_.YomiNo, s_.Cards, dead);
}

void Match::Reset() { s_ = MatchState(); }

void Match::Undeal() {
  for (int n = 1; n <= kPoems; ++n) {
    s_.HudaNo[n] = n;
    s_.YomiNo[n] = n;
  }
}

void Match::PrepareFirstGame() {
  s_.QuesNo = 1;
  s_.QuesMax = s_.Cards + s_.Dead;
}

void Match::NewGame() {
  s_.QuesNo = 1;
  s_.Logged = 0;
  s_.DecoyWait = 10;
  s_.Decoy = false;
  s_.HitA = s_.HitB = s_.HitCom = 0;
  s_.PointA = s_.PointB = s_.PointCom = 0;
  s_.MissA = s_.MissB = 0;
  s_.Cards = std::clamp(s_.Cards, 1, kSlots);
  for (int slot = 1; slot <= kSlots; ++slot) s_.Torifuda[slot] = slot > s_.Cards ? 1 : 0;
  s_.QuesMax = s_.Cards + s_.Dead;
  s_.YomiTick = 0;
  s_.OteCount = 0;
  s_.Playing = false;
  ended_ = false;
  recording_ = false;
  shownPosition_ = 0;
  readPoems_.clear();
  mode_->NewGame();
}

void Match::ClearTotals() {
  s_.PointA = s_.HitA = s_.MissA = s_.PointB = s_.HitB = s_.MissB = 0;
}

int Match::TimerPeriodMs() const {
  // Only while a match plays: at the results the timer only keeps the music going.
  return s_.Playing ? mode_->TimerPeriodMs(interval_) : interval_;
}

void Match::ResetPace() { interval_ = Strength(o_.Tsuyosa).ChosenTickMs(o_.Keisiki); }

void Match::StrengthChosen() {
  ResetPace();
  view_.ShowStrength(o_.Tsuyosa);
  view_.RunTimer();
}

void Match::SetReadingPace() {
  // A verse shown sets the period the timer runs at from the next start of the timer; a
  // strength chosen meanwhile keeps its own period until then.
  interval_ = Strength(o_.Tsuyosa).ReadingTickMs(o_.Keisiki, interval_);
}

void Match::ShowVerse(int slot) {
  SetReadingPace();
  view_.ShowVerse(slot);
}

void Match::ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) {
  SetReadingPace();
  view_.ShowSyllables(reading, shown, markKimariji);
}

void Match::MarkFirstShowing(long long at) {
  shownPosition_ = s_.QuesNo;
  shownAt_ = at;
}

void Match::Start() {
  const bool wasPlaying = s_.Playing;
  // After the last reading Start reads it again, but that is no new match to keep.
  if (!s_.Playing && !ended_) {
    twoPlayers_ = o_.Taisen == 1;
    listener_->MatchStarted(Setup());
    recording_ = true;
  }
  s_.YomiTick = 0;
  s_.Playing = true;
  view_.RunTimer();
  view_.ShowStrength(o_.Tsuyosa);
  mode_->Started(wasPlaying);
}

bool Match::Tick() {
  const bool goesOn = mode_->Tick();
  // A mode on its own clock wakes the timer when its next moment falls due.
  if (s_.Playing && s_.Pause == 0 && mode_->OwnClock()) view_.RunTimer();
  return goesOn;
}

void Match::ComputerTurn() {
  if (!mode_->ComputerMoves()) return;
  int slot = s_.YomiNo[s_.QuesNo];
  ShowAnswer();
  Mada(0, 0);
  ++s_.HitCom;
  s_.Torifuda[slot] = 1;
  const TakeValue take = mode_->ValueOfTake();
  s_.PointCom += take.points;
  if (recording_)
    listener_->CardTaken(Taker::Computer, s_.QuesNo, s_.HudaNo[slot], s_.YomiTick, take.points,
                         TakeMs(), take.kimarijiMs);
  view_.ShowScore(Taker::Computer, s_.HitCom, s_.PointCom);
  Next();
}

void Match::Next() {
  mode_->ReadingEnds();
  int poem = s_.HudaNo[s_.YomiNo[s_.QuesNo]];
  if (std::find(readPoems_.begin(), readPoems_.end(), poem) == readPoems_.end())
    readPoems_.push_back(poem);
  if (recording_) {
    if (DeadReading())
      listener_->DeadReadingEnded(s_.QuesNo, poem);
    else
      listener_->ReadingEnded(s_.QuesNo, poem);
  }
  if (s_.QuesNo < s_.QuesMax) {
    ++s_.QuesNo;
    s_.Logged = 0;
  } else {
    if (s_.Playing) {
      if (recording_) listener_->MatchEnded();
      recording_ = false;
      view_.MatchRecorded();
    }
    ended_ = true;
    s_.Playing = false;
    view_.ShowResults();
  }
  view_.CardSound();
  s_.SubTick = 0;
  view_.RunTimer();  // also after the results screen stopped it: the music goes on
  s_.YomiTick = 0;
  view_.ShowGauge(0);
  view_.ShowReadingNumber(s_.QuesNo);
  view_.ClearGauge();
}

void Match::TogglePause() {
  s_.Pause = s_.Pause ? 0 : 1;
  mode_->PauseChanged(s_.Pause != 0);
  if (s_.Pause)
    view_.StopTimer();
  else
    view_.RunTimer();
}

void Match::Click(int col, int row, bool onGrid) {
  int slot = SlotOfCell(col, row);
  if (!s_.Playing) {
    Preview(slot);
    return;
  }
  PlayerActed(Player::A);
  if (!onGrid) return;
  view_.TouchSound();
  // A click on the real last card while a decoy is read is a wrong touch.
  if (slot == s_.YomiNo[s_.QuesNo] && !s_.Decoy)
    Take(Player::A, slot);
  else
    TouchWrongly(Player::A, slot);
}

void Match::Select(Player player, int col, int row) {
  if (player == Player::A) view_.TouchSound();  // player B selects silently
  if (!s_.Playing) {
    Preview(SlotOfCell(col, row));
    return;
  }
  PlayerActed(player);
  Touch(player, col, row);
}

void Match::PlayerActed(Player player) {
  if (!s_.Playing || !Reported(player)) return;
  if (std::optional<Side> side = SideOf(s_, player)) listener_->PlayerPresent(side->who);
}

void Match::Touch(Player player, int col, int row) {
  if (!s_.Playing) return;
  int slot = SlotOfCell(col, row);
  // Unlike a mouse click, a touch does not look at the decoy flag.
  if (slot == s_.YomiNo[s_.QuesNo])
    Take(player, slot);
  else
    TouchWrongly(player, slot);
}

void Match::Take(Player player, int slot) {
  if (s_.Torifuda[slot] == 1) return;
  s_.Torifuda[slot] = 1;
  view_.MarkTaken(slot, false);
  const TakeValue take = mode_->ValueOfTake();
  if (std::optional<Side> side = SideOf(s_, player)) {
    *side->hit += 1;
    *side->point += take.points;
    view_.ShowScore(side->who, *side->hit, *side->point);
    if (Reported(player))
      listener_->CardTaken(side->who, s_.QuesNo, s_.HudaNo[slot], s_.YomiTick, take.points,
                           TakeMs(), take.kimarijiMs);
  }
  view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
  s_.YomiTick = 0;
  s_.SubTick = 0;
  view_.ClearGauge();
  Next();
}

void Match::TouchWrongly(Player player, int slot) {
  if (s_.Torifuda[slot] == 1) return;
  Mada(slot, 1);
  view_.MarkWrongTouch(slot, player);
  std::optional<Side> side = SideOf(s_, player);
  if (!side) return;
  *side->hit -= 1;
  *side->point -= 10;
  *side->miss += 1;
  view_.ShowScore(side->who, *side->hit, *side->point);
  if (Reported(player))
    listener_->WrongTouch(side->who, s_.QuesNo, s_.HudaNo[slot],
                          s_.Decoy ? 0 : s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
}

void Match::ShowAnswer() {
  view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
  // A 空札 has no card to mark.
  if (!DeadReading()) view_.MarkTaken(s_.YomiNo[s_.QuesNo], true);
}

void Match::ComputerTouchesWrongly(int slot) {
  if (!s_.Playing || s_.Torifuda[slot] == 1) return;
  Mada(slot, 1);
  view_.MarkWrongTouch(slot, Player::Nobody);
  s_.HitCom -= 1;
  s_.PointCom -= 10;
  view_.ShowScore(Taker::Computer, s_.HitCom, s_.PointCom);
  if (recording_)
    listener_->WrongTouch(Taker::Computer, s_.QuesNo, s_.HudaNo[slot],
                          s_.Decoy ? 0 : s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
}

void Match::AnswerOnRequest() {
  if (o_.LearnSign >= 0) view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
}

void Match::Mada(int slot, int kind) {
  int n = ++s_.OteCount;
  std::vector<LogEntry> entries;
  int current = s_.HudaNo[s_.YomiNo[s_.QuesNo]];
  if (kind == 0) {
    if (s_.Logged == 0) entries.push_back({n, OteMark::Missed, current});
  } else if (kind == 1) {
    if (s_.Logged == 0) {
      entries.push_back({n, OteMark::Right, current});
      s_.Logged = 1;
    }
    entries.push_back({n, OteMark::Wrong, s_.HudaNo[slot]});
  }
  view_.AddToLog(entries);
}

void Match::Preview(int slot) {
  if (slot > s_.Cards) return;  // an empty place of a smaller match
  // With the tick at 30 the reader shows the card's whole verse at once.
  s_.YomiTick = 30;
  ShowVerse(slot);
}

int Match::TakeMs() const {
  // A card taken before its reading was shown (a guess in the lead-in) took no time.
  if (!FirstShown()) return 0;
  return static_cast<int>(clock_() - shownAt_);
}

bool Match::Reported(Player player) const {
  // Player B's keys work against the computer too, but B is no player of that match.
  return recording_ && (player != Player::B || twoPlayers_);
}
