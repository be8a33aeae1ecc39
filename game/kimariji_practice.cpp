#include "game/kimariji_practice.h"

#include <algorithm>
#include <climits>

#include "game/match.h"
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
  m_.ForgetFirstShowing();
  nextShowingAt_ = m_.Now();
  decoyShown_ = -1;
}

const PracticeReading& KimarijiPractice::CurrentReading() const {
  const MatchState& s = m_.Position();
  if (readingPosition_ != s.QuesNo) {
    reading_ = PracticeReadingOf(m_.CurrentPoem(), m_.Options().Keisiki,
                                 UnreadPoems(m_.ReadPoems()));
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
    computerAtMs_ = ::ComputerTakeAtMs(CurrentReading(), m_.CurrentStrength());
    syllablesShown_ = 0;
    answerShown_ = false;
  }
  long long elapsed = Elapsed();
  ShowSyllables(elapsed);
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
  return true;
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
  syllablesShown_ = shown;
  m_.ShowSyllables(reading_, shown, false);
}

bool KimarijiPractice::ComputerMoves() {
  // Its reaction after the decisive syllable, drawn when the reading was first shown.
  return m_.FirstShown() && Elapsed() >= computerAtMs_;
}

TakeValue KimarijiPractice::ValueOfTake() {
  // A take before the reading's first syllable (a guess in the lead-in or during a decoy)
  // is timed as at its first syllable.
  long long elapsed = m_.FirstShown() ? Elapsed() : 0;
  long long ms = MsFromDecisive(CurrentReading(), elapsed);
  int kimarijiMs = static_cast<int>(std::clamp<long long>(ms, INT_MIN + 1, INT_MAX));
  return {PracticeTakeScore(kimarijiMs), kimarijiMs};
}

void KimarijiPractice::ReadingEnds() {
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
