#include "game/voice_practice.h"

#include <algorithm>
#include <climits>

#include "game/kimariji_practice.h"
#include "game/match_view.h"
#include "game/practice_take.h"
#include "game/human_opponent.h"

VoicePractice::VoicePractice(ReadingContext& match, PracticeVoice& voice, bool rhythm)
    : m_(match), voice_(voice), rhythm_(rhythm) {}

int VoicePractice::TimerPeriodMs(int) const { return kPracticeTimerMs; }

void VoicePractice::NewGame() {
  readingPosition_ = 0;
  nextAt_ = 0;
  saying_ = false;
  lastPoem_ = 0;
  decoyShown_ = -1;
  voice_.Stop();
}

void VoicePractice::Started(bool wasPlaying) {
  if (wasPlaying) return;
  knows_.Draw();  // the poems the computer knows better this match
  m_.ForgetFirstShowing();
  nextAt_ = m_.Now();
  saying_ = false;
  decoyShown_ = -1;
}

const PracticeReading& VoicePractice::CurrentReading() const {
  if (readingPosition_ != m_.Position().QuesNo) {
    auto& match = const_cast<ReadingContext&>(m_);
    reading_ = PracticeReadingOf(match.CurrentPoem(), m_.Options().Keisiki, match.StillReadable());
    readingPosition_ = m_.Position().QuesNo;
  }
  return reading_;
}

bool VoicePractice::Leads() const {
  const int form = m_.Options().Keisiki;
  return rhythm_ && (form == 1 || form == 3);
}

void VoicePractice::Say() {
  std::optional<PracticeVoice::Lead> lead;
  if (Leads()) lead = PracticeVoice::Lead{m_.Position().QuesNo, lastPoem_};
  voice_.Say(CurrentReading(), lead);
  const MatchState& s = m_.Position();
  if (s.QuesNo < s.QuesMax) voice_.Prepare(s.HudaNo[s.YomiNo[s.QuesNo + 1]]);
  saying_ = true;
  onClock_ = false;
  shown_ = 0;
  answerShown_ = false;
}

std::optional<long long> VoicePractice::SyllableAt(int i) const {
  if (onClock_) {
    const auto& all = reading_.syllables;
    if (i < 0 || i >= static_cast<int>(all.size())) return std::nullopt;
    return clockAt_ + all[std::size_t(i)].shownAtMs;
  }
  return voice_.SyllableAt(i);
}

bool VoicePractice::Tick() {
  MatchState& s = m_.Position();
  if (!s.Playing || s.Pause) return false;
  const long long now = m_.Now();
  if (!m_.FirstShown()) {
    if (now < nextAt_) return false;  // the lead-in
    // The decoys come before the verse is asked for: once it is, the voice is on its way and
    // no decoy may stand over it.
    if (s.QuesNo == s.QuesMax && !saying_ && ReadDecoy(now)) return false;
    if (!saying_) Say();
    const std::optional<bool> heard = voice_.Heard();
    if (!heard) return false;  // being made
    if (!*heard || !voice_.Marked()) {
      // Nothing to hear, or no marks to place the syllables by: the reciter's pace on the
      // clock, from now or from where the recording began.
      onClock_ = true;
      clockAt_ = *heard && voice_.StartAt() ? *voice_.StartAt() : now;
    }
    const std::optional<long long> first = SyllableAt(0);
    if (CurrentReading().syllables.empty()) {
      m_.MarkFirstShowing(now);
    } else {
      if (!first || now < *first) return false;  // the lead, or the first sound on its way
      m_.MarkFirstShowing(*first);
    }
    // What the computer plays, drawn as on screen, its moments counted from the decisive
    // syllable heard.
    play_ = ComputerPlayOn(CurrentReading(), m_.CurrentStrength(), knows_.FactorOf(m_.CurrentPoem()));
    wrongTouched_ = false;
  }
  const auto& all = CurrentReading().syllables;
  int shown = 0;
  while (shown < static_cast<int>(all.size())) {
    const std::optional<long long> at = SyllableAt(shown);
    if (!at || *at > now) break;
    ++shown;
  }
  if (shown != shown_) {
    for (int i = shown_; i < shown; ++i)
      if (i == 0 || all[std::size_t(i)].phrase != all[std::size_t(i - 1)].phrase) m_.View().ReadingCue();
    shown_ = shown;
    m_.ShowSyllables(reading_, shown, false);
  }
  const long long first = SyllableAt(0).value_or(now);
  const int tick = static_cast<int>(std::clamp<long long>(1 + (now - first) / kPracticeTickMs, 1, 60));
  if (s.YomiTick < tick) {
    while (s.YomiTick < tick) m_.View().ShowGauge(++s.YomiTick);
    m_.View().ShowTick(s.YomiTick);
  }
  TouchWronglyWhenDue(now);
  const std::optional<long long> end = onClock_ ? SyllableAt(static_cast<int>(all.size()) - 1) : voice_.EndAt();
  const long long heardAt = end ? *end + (onClock_ ? kSyllableMs : 0) : now + 1;
  if (!answerShown_ && (all.empty() || now >= heardAt)) {
    answerShown_ = true;
    m_.View().ShowAnswer(m_.CurrentPoem());
  }
  if (m_.DeadReading() && (all.empty() || now >= heardAt + kPracticeDeadWaitMs)) {
    m_.EndReading();  // a 空札 heard to its end: nobody could take it
    return false;
  }
  return true;
}

std::optional<long long> VoicePractice::DecisiveAt() const {
  const PracticeReading& r = CurrentReading();
  std::optional<long long> at = r.decisive >= 0 ? SyllableAt(r.decisive) : SyllableAt(0);
  return at ? at : decisiveAt_;
}

void VoicePractice::TouchWronglyWhenDue(long long now) {
  // A person's mistake at its moment after the decisive syllable heard: the card on the
  // board that begins most like the verse read.
  const std::optional<long long> decisive = DecisiveAt();
  if (wrongTouched_ || play_.wrongAtMs < 0 || !decisive ||
      now < *decisive + play_.wrongAtMs - reading_.decisiveAtMs)
    return;
  wrongTouched_ = true;
  TouchTheLikeliestWrongCard(m_, reading_.verse);
}

bool VoicePractice::ReadDecoy(long long now) {
  // Decoys before the last card, their first phrase read on the clock, as in every match.
  MatchState& s = m_.Position();
  s.Decoy = true;
  if (decoyShown_ >= 0 && now < decoyAt_ + kPracticeDecoyMs) {
    const int length = static_cast<int>(std::count_if(decoy_.syllables.begin(), decoy_.syllables.end(),
                                                      [](const Syllable& x) { return x.phrase == 0; }));
    const int shown = std::min(SyllablesShownAt(decoy_, now - decoyAt_), length);
    if (shown != decoyShown_) m_.ShowSyllables(decoy_, decoyShown_ = shown, false);
    return true;
  }
  decoyShown_ = -1;
  const int b = DrawDecoySlot(m_.CurrentSlot());
  if (b < 0) {
    s.Decoy = false;
    return false;
  }
  const int poem = Array<int, 1, 100>::InRange(b) ? s.HudaNo[b] : 0;
  decoy_ = PracticeReadingOf(poem, m_.Options().Keisiki, {});
  decoyAt_ = now;
  decoyShown_ = SyllablesShownAt(decoy_, 0);
  m_.View().ReadingCue();
  m_.ShowSyllables(decoy_, decoyShown_, false);
  return true;
}

bool VoicePractice::ComputerMoves() {
  // Its reaction after the decisive syllable heard; a 空札 is no card to take.
  if (!m_.FirstShown() || m_.DeadReading()) return false;
  const std::optional<long long> decisive = DecisiveAt();
  return decisive && m_.Now() >= *decisive + play_.takeAtMs - CurrentReading().decisiveAtMs;
}

TakeValue VoicePractice::ValueOfTake() {
  const PracticeReading& r = CurrentReading();
  // Before the first syllable is heard a take is timed as at it, as on screen.
  long long ms = MsFromDecisive(r, 0);
  // While paused the reading stands where the pause found it.
  const long long at = m_.Position().Pause ? pausedAt_ : m_.Now();
  if (m_.FirstShown() && r.decisive >= 0) {
    if (const std::optional<long long> decisive = DecisiveAt()) ms = at - *decisive;
  }
  const int kimarijiMs = static_cast<int>(std::clamp<long long>(ms, INT_MIN + 1, INT_MAX));
  // A recording without labels tells no moment of the decisive syllable.
  if (onClock_ && voice_.Heard().value_or(false)) return {PracticeTakeScore(kimarijiMs), kNoKimarijiMs};
  return {PracticeTakeScore(kimarijiMs), kimarijiMs};
}

void VoicePractice::ReadingEnds() {
  const PracticeReading& r = CurrentReading();
  m_.ShowSyllables(r, static_cast<int>(r.syllables.size()), true);
  lastPoem_ = r.poem;
  voice_.Stop();
  saying_ = false;
  // Ended while paused, the lead-in runs its full time once the pause ends.
  nextAt_ = (m_.Position().Pause ? pausedAt_ : m_.Now()) + kPracticeLeadInMs;
  decoyShown_ = -1;
  decisiveAt_.reset();
}

void VoicePractice::PauseChanged(bool paused) {
  // The reciter stops; going on, the verse is said again from its start.
  const long long now = m_.Now();
  if (paused) {
    pausedAt_ = now;
    const int decisive = CurrentReading().decisive;
    if (m_.FirstShown() && decisive >= 0) decisiveAt_ = SyllableAt(decisive);
    voice_.Stop();
    return;
  }
  const long long gap = now - pausedAt_;
  nextAt_ += gap;
  decoyAt_ += gap;
  if (saying_) {
    m_.ForgetFirstShowing();
    decisiveAt_.reset();
    Say();
  }
}
