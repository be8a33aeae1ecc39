// The kimariji practice paced by the voice the window plays.
#include "app/voice/practice_voice.h"

#include <memory>

#include "app/stats/study.h"
#include "app/voice/voice_parts.h"
#include "game/match.h"
#include "game/options.h"
#include "game/reading_modes.h"

void WindowPracticeVoice::Say(const PracticeReading& reading, std::optional<Lead> lead) {
  silent_ = !voice_.choices.ReadAloud || reading.poem < 1;
  if (silent_) {
    voice_.Player.Stop();
    return;
  }
  const int form = options_.Keisiki;
  voice_.PlayLed({reading.poem, form == 1 || form == 3 ? 1 : 2, -1}, lead);
}

void WindowPracticeVoice::Prepare(int poem) {
  if (!voice_.choices.ReadAloud || poem < 1 || poem > 100) return;
  const int form = options_.Keisiki;
  voice_.Prepare({poem, form == 1 || form == 3 ? 1 : 2, -1});
  if (voice_.choices.CompetitionRhythm && (form == 1 || form == 3)) voice_.Prepare({poem, 2, -1});
}

void WindowPracticeVoice::Stop() { voice_.Player.Stop(); }

std::optional<bool> WindowPracticeVoice::Heard() const {
  if (silent_) return false;
  switch (voice_.Player.Sounded()) {
    case tk::VoicePlayer::Played::Pending: return std::nullopt;
    case tk::VoicePlayer::Played::Nothing: return false;
    default: break;
  }
  if (!voice_.Player.StartHeardMs()) return std::nullopt;  // on its way to the output
  return true;
}

bool WindowPracticeVoice::Marked() const { return voice_.Player.PlayedMarks() > 0; }

std::optional<long long> WindowPracticeVoice::SyllableAt(int i) const {
  return voice_.Player.MarkDueMs(i);
}

std::optional<long long> WindowPracticeVoice::StartAt() const { return voice_.Player.StartHeardMs(); }

std::optional<long long> WindowPracticeVoice::EndAt() const {
  if (std::optional<long long> end = voice_.Player.EndHeardMs()) return end;
  std::optional<long long> start = voice_.Player.StartHeardMs();
  if (!start) return std::nullopt;
  return *start + voice_.Player.PlayedLengthMs();
}

void VoiceParts::ChoosePractice() {
  const int practice = study_.Practice();
  const bool voiced = practice == kKimarijiPractice && choices.ReadAloud;
  const bool rhythm = choices.CompetitionRhythm;
  if (!match_.State().Playing && (voiced != PracticeVoiced || (voiced && rhythm != PracticeRhythm))) {
    // The same practice keeps its mode: another is asked for first, so this one is made anew.
    match_.SetPractice(practice == 0 ? 1 : 0);
    PracticeVoiced = voiced;
    PracticeRhythm = rhythm;
  }
  if (!PracticeVoiced || practice != kKimarijiPractice) {
    match_.SetPractice(practice);
    return;
  }
  if (!Reciter) Reciter = std::make_unique<WindowPracticeVoice>(*this, options_);
  PracticeVoice& reciter = *Reciter;
  match_.SetPractice(practice, [&reciter, rhythm = PracticeRhythm](ReadingContext& match) {
    return std::make_unique<VoicePractice>(match, reciter, rhythm);
  });
}
