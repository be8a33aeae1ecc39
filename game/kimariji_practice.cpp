#include "game/kimariji_practice.h"

#include <algorithm>
#include <climits>

#include "game/match_view.h"
#include "game/practice_take.h"

void KimarijiPractice::NewGame() {
  readingPosition_ = 0;
  nextShowingAt_ = 0;
  decoyShown_ = -1;
}

void KimarijiPractice::Started(bool wasPlaying) {
  // The reading begins at the next tick, read afresh after the end too; Start during a
  // reading leaves its syllables where they are.
  if (wasPlaying) return;
  knows_.Draw();  // the poems the computer knows better this match
  m_.ForgetFirstShowing();
  nextShowingAt_ = m_.Now();
  decoyShown_ = -1;
}

const PracticeReading& KimarijiPractice::CurrentReading() const {
  const MatchState& s = m_.Position();
  if (readingPosition_ != s.QuesNo) {
    reading_ = PracticeReadingOf(m_.CurrentPoem(), m_.Options().Keisiki, m_.StillReadable());
    readingPosition_ = s.QuesNo;
  }
  return reading_;
}

bool KimarijiPractice::Tick() {
  MatchState& s = m_.Position();
  if (!s.Playing || s.Pause) return false;
  long long now = m_.Now();
  if (!m_.FirstShown()) {
    if (now < nextShowingAt_) return false;  // the lead-in
    if (s.QuesNo == s.QuesMax && ReadDecoy(now)) return false;
    // The reading's first showing: its clock, its kimariji and the computer's moment.
    m_.MarkFirstShowing(now);
    practiceAt_ = now;
    play_ = ComputerPlayOn(CurrentReading(), m_.CurrentStrength(),
                           knows_.FactorOf(m_.CurrentPoem()));
    wrongTouched_ = false;
    decisiveShownAt_ = -1;
    syllablesShown_ = 0;
    answerShown_ = false;
  }
  long long elapsed = Elapsed();
  ShowSyllables(elapsed);
  TouchWronglyWhenDue(elapsed);
  int tick = static_cast<int>(std::min<long long>(60, 1 + elapsed / kPracticeTickMs));
  if (s.YomiTick < tick) {
    while (s.YomiTick < tick) m_.View().ShowGauge(++s.YomiTick);
    m_.View().ShowTick(s.YomiTick);
  }
  const std::vector<Syllable>& all = reading_.syllables;
  if (!answerShown_ && (all.empty() || elapsed >= all.back().shownAtMs + kSyllableMs)) {
    answerShown_ = true;
    m_.View().ShowAnswer(m_.CurrentPoem());
  }
  if (m_.DeadReading() && elapsed >= HeardAtMs(reading_) + kPracticeDeadWaitMs) {
    m_.EndReading();  // a 空札 heard to its end: nobody could take it
    return false;
  }
  return true;
}

std::optional<long long> KimarijiPractice::SinceDecisive(long long elapsed) const {
  if (reading_.decisive < 0) return elapsed;  // an empty reading: from its start
  if (decisiveShownAt_ < 0) return std::nullopt;
  return elapsed - decisiveShownAt_;
}

void KimarijiPractice::TouchWronglyWhenDue(long long elapsed) {
  // A person's mistake: at its moment, the card on the board that begins most like the
  // verse read (a 空札's too).
  std::optional<long long> since = SinceDecisive(elapsed);
  if (wrongTouched_ || play_.wrongAtMs < 0 || !since ||
      *since < play_.wrongAtMs - reading_.decisiveAtMs)
    return;
  wrongTouched_ = true;
  TouchTheLikeliestWrongCard(m_, reading_.verse);
}

void TouchTheLikeliestWrongCard(ReadingContext& m, const Text& verse) {
  const MatchState& s = m.Position();
  std::vector<std::pair<int, Text>> cards;
  for (int slot = 1; slot <= s.Cards; ++slot)
    if (s.Torifuda[slot] == 0 && slot != m.CurrentSlot())
      cards.emplace_back(slot, ReadKana(s.HudaNo[slot], m.Options().Keisiki));
  if (int slot = ConfusableCard(verse, cards); slot > 0) m.ComputerTouchesWrongly(slot);
}

int KimarijiPractice::TimerPeriodMs(int) const {
  // The next moment something falls due, so that it is shown at its time rather than at
  // the next tick of a grid; the pause stops the timer.
  const MatchState& s = m_.Position();
  const long long now = m_.Now();
  long long next = now + kPracticeTimerMs;
  auto consider = [&](long long at) { next = std::min(next, std::max(at, now + 1)); };
  if (!m_.FirstShown()) {
    if (decoyShown_ >= 0 && decoyShown_ < static_cast<int>(decoy_.syllables.size()))
      consider(decoyAt_ + decoy_.syllables[static_cast<std::size_t>(decoyShown_)].shownAtMs);
    else if (decoyShown_ < 0)
      consider(nextShowingAt_);
  } else {
    const std::vector<Syllable>& all = reading_.syllables;
    if (syllablesShown_ < static_cast<int>(all.size()))
      consider(practiceAt_ + all[static_cast<std::size_t>(syllablesShown_)].shownAtMs);
    if (decisiveShownAt_ >= 0) {
      long long base = practiceAt_ + decisiveShownAt_ - reading_.decisiveAtMs;
      consider(base + play_.takeAtMs);
      if (!wrongTouched_ && play_.wrongAtMs >= 0) consider(base + play_.wrongAtMs);
    }
    consider(practiceAt_ + static_cast<long long>(s.YomiTick) * kPracticeTickMs);
  }
  return static_cast<int>(next - now);
}

bool KimarijiPractice::ReadDecoy(long long now) {
  // Decoys before the last card, each read for a while, as in every match.
  MatchState& s = m_.Position();
  s.Decoy = true;
  if (decoyShown_ >= 0 && now < decoyAt_ + kPracticeDecoyMs) {
    int shown = std::min(SyllablesShownAt(decoy_, now - decoyAt_), decoyLength_);
    if (shown != decoyShown_) m_.ShowSyllables(decoy_, decoyShown_ = shown, false);
    return true;
  }
  decoyShown_ = -1;
  int b = DrawDecoySlot(m_.CurrentSlot());
  if (b < 0) {
    s.Decoy = false;
    return false;
  }
  int poem = Array<int, 1, 100>::InRange(b) ? s.HudaNo[b] : 0;  // slot 0 shows nothing
  decoy_ = PracticeReadingOf(poem, m_.Options().Keisiki, {});
  decoyLength_ = static_cast<int>(std::count_if(decoy_.syllables.begin(), decoy_.syllables.end(),
                                                [](const Syllable& x) { return x.phrase == 0; }));
  decoyAt_ = now;
  decoyShown_ = SyllablesShownAt(decoy_, 0);
  m_.View().ReadingCue();
  m_.ShowSyllables(decoy_, decoyShown_, false);
  return true;
}

void KimarijiPractice::ShowSyllables(long long elapsed) {
  int shown = SyllablesShownAt(reading_, elapsed);
  if (shown == syllablesShown_) return;
  const std::vector<Syllable>& all = reading_.syllables;
  for (int i = syllablesShown_; i < shown; ++i)
    if (i == 0 || all[i].phrase != all[i - 1].phrase) m_.View().ReadingCue();
  // Takes are timed from the decisive syllable as it was shown, not as it was due.
  if (reading_.decisive >= syllablesShown_ && reading_.decisive < shown) decisiveShownAt_ = elapsed;
  syllablesShown_ = shown;
  m_.ShowSyllables(reading_, shown, false);
}

bool KimarijiPractice::ComputerMoves() {
  // Its reaction after the decisive syllable as it was shown, drawn when the reading was
  // first shown; a 空札 is no card to take.
  if (!m_.FirstShown() || m_.DeadReading()) return false;
  std::optional<long long> since = SinceDecisive(Elapsed());
  return since && *since >= play_.takeAtMs - reading_.decisiveAtMs;
}

TakeValue KimarijiPractice::ValueOfTake() {
  // A take before the reading's first syllable (a guess in the lead-in or during a decoy)
  // is timed as at its first syllable; one before the decisive syllable was shown is a
  // guess, negative even when a late tick had not yet shown a syllable that was due.
  long long elapsed = m_.FirstShown() ? Elapsed() : 0;
  std::optional<long long> since;
  if (m_.FirstShown()) since = SinceDecisive(elapsed);
  long long ms = since ? *since : std::min<long long>(MsFromDecisive(CurrentReading(), elapsed), -1);
  int kimarijiMs = static_cast<int>(std::clamp<long long>(ms, INT_MIN + 1, INT_MAX));
  return {PracticeTakeScore(kimarijiMs), kimarijiMs};
}

void KimarijiPractice::ReadingEnds() {
  decisiveShownAt_ = -1;
  // The kimariji stays marked until the next reading is shown.
  const PracticeReading& r = CurrentReading();
  m_.ShowSyllables(r, static_cast<int>(r.syllables.size()), true);
  nextShowingAt_ = m_.Now() + kPracticeLeadInMs;
  decoyShown_ = -1;
}

void KimarijiPractice::PauseChanged(bool paused) {
  // The practice's clock stands still while paused: the reciter waits, and so does the
  // computer.
  long long now = m_.Now();
  if (paused) {
    pausedAt_ = now;
    return;
  }
  long long gap = now - pausedAt_;
  practiceAt_ += gap;
  nextShowingAt_ += gap;
  decoyAt_ += gap;
}

long long KimarijiPractice::Elapsed() const {
  return (m_.Position().Pause ? pausedAt_ : m_.Now()) - practiceAt_;
}
