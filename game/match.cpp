#include "game/match.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "game/practice_take.h"
#include "game/score.h"
#include "toolkit/random.h"

namespace {

// The counters of a player's side.
struct Side {
  Taker who;
  int* hit;
  int* point;
  int* miss;
};

// Nobody's side for a tag that names no player.
std::optional<Side> SideOf(MatchState& s, char player) {
  if (player == 'b') return Side{Taker::PlayerA, &s.HitA, &s.PointA, &s.MissA};
  if (player == 'g') return Side{Taker::PlayerB, &s.HitB, &s.PointB, &s.MissB};
  return std::nullopt;
}

int SlotOfCell(int col, int row) { return row * 10 + col + 1; }

}  // namespace

Match::Match(const MatchOptions& options, MatchView& view, MatchClock clock)
    : o_(options), view_(view), clock_(std::move(clock)), listener_(&NoMatchListener()) {}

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
  s_.QuesMax = s_.Cards;
  s_.YomiTick = 0;
  s_.OteCount = 0;
  s_.Playing = false;
  ended_ = false;
  recording_ = false;
  shownPosition_ = 0;
  readPoems_.clear();
  readingPosition_ = 0;
  nextShowingAt_ = 0;
  decoyShown_ = -1;
}

void Match::BtnStartClick() {
  // After the last reading Start reads it again, but that is no new match to keep.
  if (!s_.Playing && !ended_) {
    twoPlayers_ = o_.Taisen == 1;
    listener_->MatchStarted(Setup());
    recording_ = true;
  }
  if (KimarijiPractice() && !s_.Playing) {
    // The practice's reading begins at the next tick, read afresh after the end too.
    shownPosition_ = 0;
    nextShowingAt_ = clock_();
    decoyShown_ = -1;
  }
  s_.YomiTick = 0;
  s_.Playing = true;
  view_.RunTimer();
  view_.ShowStrength(o_.Tsuyosa);
  // The practice draws its syllables by the clock, at the ticks.
  if (!KimarijiPractice()) ShowReading(s_.YomiNo[s_.QuesNo]);
}

bool Match::ReadingTick() {
  if (KimarijiPractice()) return PracticeTick();
  ++s_.SubTick;
  if (s_.SubTick < 6 - o_.Tsuyosa || !s_.Playing) return false;

  int slot = s_.YomiNo[s_.QuesNo];
  if (s_.QuesNo == s_.QuesMax && s_.YomiTick == 0) {
    s_.Decoy = true;
    if (s_.DecoyWait < 5) {
      ++s_.DecoyWait;
      return false;
    }
    int b = DrawDecoy(slot);
    if (b >= 0) {
      view_.ShowVerse(b);
      s_.DecoyWait = 0;
      return false;
    }
    s_.Decoy = false;
  }
  if (s_.YomiTick == 0) ShowReading(slot);
  ++s_.YomiTick;
  view_.ShowGauge(s_.YomiTick);
  view_.ShowTick(s_.YomiTick);
  if (s_.YomiTick == 15 || s_.YomiTick == 30) view_.ShowVerse(slot);
  if (s_.YomiTick == 40) view_.ShowAnswer(s_.HudaNo[slot]);
  return true;
}

void Match::ComputerTurn() {
  if (KimarijiPractice()) {
    // Its reaction after the decisive syllable, drawn when the reading was first shown.
    if (shownPosition_ != s_.QuesNo || PracticeElapsed() < computerAtMs_) return;
  } else {
    // The threshold is drawn afresh every reading tick and falls as the match goes on.
    int threshold = tk::Random(40 - s_.QuesNo) + 40 - s_.QuesNo / 2;
    if (s_.YomiTick <= threshold) return;
  }
  int slot = s_.YomiNo[s_.QuesNo];
  BtnAnsClick();
  Mada(0, 0, 0);
  ++s_.HitCom;
  s_.Torifuda[slot] = 1;
  const int kimarijiMs = KimarijiMs();
  int score = ScoreOfTake(kimarijiMs);
  s_.PointCom += score;
  if (recording_)
    listener_->CardTaken(Taker::Computer, s_.QuesNo, s_.HudaNo[slot], s_.YomiTick, score,
                         TakeMs(), kimarijiMs);
  view_.ShowScore(Taker::Computer, s_.HitCom, s_.PointCom);
  BtnNextClick();
}

void Match::BtnNextClick() {
  if (KimarijiPractice()) {
    // The reading ends: its kimariji stays marked until the next reading is shown.
    const PracticeReading& r = CurrentPracticeReading();
    view_.ShowSyllables(r, static_cast<int>(r.syllables.size()), true);
    int poem = s_.HudaNo[s_.YomiNo[s_.QuesNo]];
    if (std::find(readPoems_.begin(), readPoems_.end(), poem) == readPoems_.end())
      readPoems_.push_back(poem);
    nextShowingAt_ = clock_() + kPracticeLeadInMs;
    decoyShown_ = -1;
  }
  if (recording_) listener_->ReadingEnded(s_.QuesNo, s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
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

void Match::SpeedButton1Click() {
  s_.Pause = s_.Pause ? 0 : 1;
  if (KimarijiPractice()) {
    // The practice's clock stands still while paused: the reciter waits.
    long long now = clock_();
    if (s_.Pause) {
      pausedAt_ = now;
    } else {
      long long gap = now - pausedAt_;
      practiceAt_ += gap;
      nextShowingAt_ += gap;
      decoyAt_ += gap;
    }
  }
  if (s_.Pause)
    view_.StopTimer();
  else
    view_.RunTimer();
}

void Match::MouseTouch(int col, int row, bool onGrid) {
  int slot = SlotOfCell(col, row);
  if (!s_.Playing) {
    Preview(slot);
    return;
  }
  PlayerActed('b');
  if (!onGrid) return;
  view_.TouchSound();
  // A click on the real last card while a decoy is read is a wrong touch.
  if (slot == s_.YomiNo[s_.QuesNo] && !s_.Decoy)
    Atari('b', col, row);
  else
    Hazure('b', col, row);
}

void Match::Hantei(char player, int col, int row) {
  if (player == 'b') view_.TouchSound();  // player B selects silently
  int slot = SlotOfCell(col, row);
  if (!s_.Playing) {
    Preview(slot);
    return;
  }
  PlayerActed(player);
  // Unlike a mouse click, the select key does not look at the decoy flag.
  if (slot == s_.YomiNo[s_.QuesNo])
    Atari(player, col, row);
  else
    Hazure(player, col, row);
}

void Match::PlayerActed(char player) {
  if (!s_.Playing || !Reported(player)) return;
  if (std::optional<Side> side = SideOf(s_, player)) listener_->PlayerPresent(side->who);
}

void Match::Atari(char player, int col, int row) {
  int slot = SlotOfCell(col, row);
  if (s_.Torifuda[slot] == 1) return;
  s_.Torifuda[slot] = 1;
  view_.MarkTaken(slot, false);
  const int kimarijiMs = KimarijiMs();
  int score = ScoreOfTake(kimarijiMs);
  if (std::optional<Side> side = SideOf(s_, player)) {
    *side->hit += 1;
    *side->point += score;
    view_.ShowScore(side->who, *side->hit, *side->point);
    if (Reported(player))
      listener_->CardTaken(side->who, s_.QuesNo, s_.HudaNo[slot], s_.YomiTick, score, TakeMs(),
                           kimarijiMs);
  }
  view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
  s_.YomiTick = 0;
  s_.SubTick = 0;
  view_.ClearGauge();
  BtnNextClick();
}

void Match::Hazure(char player, int col, int row) {
  int slot = SlotOfCell(col, row);
  if (s_.Torifuda[slot] == 1) return;
  Mada(col, row, 1);
  view_.MarkWrongTouch(slot, player);
  std::optional<Side> side = SideOf(s_, player);
  if (!side) return;
  *side->hit -= 1;
  *side->point -= 10;
  *side->miss += 1;
  view_.ShowScore(side->who, *side->hit, *side->point);
  if (s_.Playing && Reported(player))
    listener_->WrongTouch(side->who, s_.QuesNo, s_.HudaNo[slot],
                          s_.Decoy ? 0 : s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
}

void Match::BtnAnsClick() {
  view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
  view_.MarkTaken(s_.YomiNo[s_.QuesNo], true);
}

void Match::PanelGClick() {
  if (o_.LearnSign >= 0) view_.ShowAnswer(s_.HudaNo[s_.YomiNo[s_.QuesNo]]);
}

void Match::Mada(int col, int row, int kind) {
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
    entries.push_back({n, OteMark::Wrong, s_.HudaNo[SlotOfCell(col, row)]});
  }
  view_.AddToLog(entries);
}

void Match::Preview(int slot) {
  if (slot > s_.Cards) return;  // an empty place of a smaller match
  // With the tick at 30 the reader shows the card's whole verse at once.
  s_.YomiTick = 30;
  view_.ShowVerse(slot);
}

void Match::ShowReading(int slot) {
  if (shownPosition_ != s_.QuesNo) {
    shownPosition_ = s_.QuesNo;
    shownAt_ = clock_();
  }
  view_.ShowVerse(slot);
}

int Match::TakeMs() const {
  // A card taken before its reading was shown (a guess in the lead-in) took no time.
  if (shownPosition_ != s_.QuesNo) return 0;
  return static_cast<int>(clock_() - shownAt_);
}

bool Match::Reported(char player) const {
  // Player B's keys work against the computer too, but B is no player of that match.
  return recording_ && (player != 'g' || twoPlayers_);
}

const PracticeReading& Match::CurrentPracticeReading() {
  if (readingPosition_ != s_.QuesNo) {
    reading_ = PracticeReadingOf(s_.HudaNo[s_.YomiNo[s_.QuesNo]], o_.Keisiki,
                                 UnreadPoems(readPoems_));
    readingPosition_ = s_.QuesNo;
  }
  return reading_;
}

bool Match::PracticeTick() {
  if (!s_.Playing || s_.Pause) return false;
  long long now = clock_();
  int slot = s_.YomiNo[s_.QuesNo];
  if (shownPosition_ != s_.QuesNo) {
    if (now < nextShowingAt_) return false;  // the lead-in
    if (s_.QuesNo == s_.QuesMax) {
      // Decoys before the last card, each read for a while, as in every match.
      s_.Decoy = true;
      if (decoyShown_ >= 0 && now < decoyAt_ + kPracticeDecoyMs) {
        int shown = std::min(SyllablesShownAt(decoy_, now - decoyAt_), decoyLength_);
        if (shown != decoyShown_) view_.ShowSyllables(decoy_, decoyShown_ = shown, false);
        return false;
      }
      decoyShown_ = -1;
      int b = DrawDecoy(slot);
      if (b >= 0) {
        int poem = Array<int, 1, 100>::InRange(b) ? s_.HudaNo[b] : 0;  // slot 0 shows nothing
        decoy_ = PracticeReadingOf(poem, o_.Keisiki, {});
        decoyLength_ = static_cast<int>(
            std::count_if(decoy_.syllables.begin(), decoy_.syllables.end(),
                          [](const Syllable& x) { return x.phrase == 0; }));
        decoyAt_ = now;
        decoyShown_ = SyllablesShownAt(decoy_, 0);
        view_.ReadingCue();
        view_.ShowSyllables(decoy_, decoyShown_, false);
        return false;
      }
      s_.Decoy = false;
    }
    // The reading's first showing: its clock, its kimariji and the computer's moment.
    shownPosition_ = s_.QuesNo;
    shownAt_ = practiceAt_ = now;
    computerAtMs_ = ::ComputerTakeAtMs(CurrentPracticeReading(), o_.Tsuyosa);
    syllablesShown_ = 0;
    answerShown_ = false;
  }
  long long elapsed = PracticeElapsed();
  ShowPracticeSyllables(elapsed);
  int tick = static_cast<int>(std::min<long long>(60, 1 + elapsed / kPracticeTickMs));
  if (s_.YomiTick < tick) {
    while (s_.YomiTick < tick) view_.ShowGauge(++s_.YomiTick);
    view_.ShowTick(s_.YomiTick);
  }
  const std::vector<Syllable>& all = reading_.syllables;
  if (!answerShown_ && (all.empty() || elapsed >= all.back().shownAtMs + kSyllableMs)) {
    answerShown_ = true;
    view_.ShowAnswer(s_.HudaNo[slot]);
  }
  return true;
}

void Match::ShowPracticeSyllables(long long elapsed) {
  int shown = SyllablesShownAt(reading_, elapsed);
  if (shown == syllablesShown_) return;
  const std::vector<Syllable>& all = reading_.syllables;
  for (int i = syllablesShown_; i < shown; ++i)
    if (i == 0 || all[i].phrase != all[i - 1].phrase) view_.ReadingCue();
  syllablesShown_ = shown;
  view_.ShowSyllables(reading_, shown, false);
}

int Match::DrawDecoy(int slot) {
  // Half the time a decoy is read before the last card: any slot but the last card's.
  if (tk::Random(30) % 2 != 0) return -1;
  int b = tk::Random(100);
  return b != slot ? b : -1;
}

long long Match::PracticeElapsed() const {
  return (s_.Pause ? pausedAt_ : clock_()) - practiceAt_;
}

int Match::ScoreOfTake(int kimarijiMs) const {
  if (!KimarijiPractice()) return TakeScore(s_.YomiTick);
  return PracticeTakeScore(kimarijiMs);
}

int Match::KimarijiMs() {
  if (!KimarijiPractice()) return kNoKimarijiMs;
  // A take before the reading's first syllable (a guess in the lead-in or during a decoy)
  // is timed as at its first syllable.
  long long elapsed = shownPosition_ == s_.QuesNo ? PracticeElapsed() : 0;
  long long ms = MsFromDecisive(CurrentPracticeReading(), elapsed);
  return static_cast<int>(std::clamp<long long>(ms, INT_MIN + 1, INT_MAX));
}
