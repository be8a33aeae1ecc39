// The kimariji practice paced by the voice the window plays.
#include "app/voice/practice_voice.h"

#include <memory>

#include "app/main.h"
#include "game/reading_modes.h"

// Lets the kimariji practice keep time by the window's voice player. Say starts a whole verse or,
// with reading aloud off or no poem, stops the player and sets silent_, which Heard then answers
// with false. The timing queries read that same player. ChoosePractice decides whether the match
// gets this voiced mode and hands it a factory built around one reciter kept in VoiceParts.
void WindowPracticeVoice::Say(const PracticeReading& reading, std::optional<Lead> lead) {
  silent_ = !z.voice.choices.ReadAloud || reading.poem < 1;
  if (silent_) {
    z.voice.Player.Stop();
    return;
  }
  const int form = z.options.Keisiki;
  z.voice.PlayLed({reading.poem, form == 1 || form == 3 ? 1 : 2, -1}, lead);
}

void WindowPracticeVoice::Prepare(int poem) {
  if (!z.voice.choices.ReadAloud || poem < 1 || poem > 100) return;
  const int form = z.options.Keisiki;
  z.voice.Prepare({poem, form == 1 || form == 3 ? 1 : 2, -1});
  // PlayLed can lead a reading with the lower verse of an earlier poem, so this poem's is made now
  // as well. The other forms already asked for verse 2 above.
  if (z.voice.choices.CompetitionRhythm && (form == 1 || form == 3)) z.voice.Prepare({poem, 2, -1});
}

void WindowPracticeVoice::Stop() { z.voice.Player.Stop(); }

// Empty means not yet decided, false that no voice will sound, true that its start is known.
std::optional<bool> WindowPracticeVoice::Heard() const {
  if (silent_) return false;
  switch (z.voice.Player.Sounded()) {
    case tk::VoicePlayer::Played::Pending: return std::nullopt;
    case tk::VoicePlayer::Played::Nothing: return false;
    default: break;
  }
  if (!z.voice.Player.StartHeardMs()) return std::nullopt;  // on its way to the output
  return true;
}

bool WindowPracticeVoice::Marked() const { return z.voice.Player.PlayedMarks() > 0; }

std::optional<long long> WindowPracticeVoice::SyllableAt(int i) const {
  return z.voice.Player.MarkDueMs(i);
}

std::optional<long long> WindowPracticeVoice::StartAt() const { return z.voice.Player.StartHeardMs(); }

std::optional<long long> WindowPracticeVoice::EndAt() const {
  // Until the player knows the end, it is worked out from the start: 1000 ms plus a length of 6000
  // ms gives 7000.
  if (std::optional<long long> end = z.voice.Player.EndHeardMs()) return end;
  std::optional<long long> start = z.voice.Player.StartHeardMs();
  if (!start) return std::nullopt;
  return *start + z.voice.Player.PlayedLengthMs();
}

void ChoosePractice(TZashiki& z) {
  const int practice = PracticeOf(z);
  const bool voiced = practice == kKimarijiPractice && z.voice.choices.ReadAloud;
  const bool rhythm = z.voice.choices.CompetitionRhythm;
  VoiceParts& v = z.voice;
  // A changed switch is taken up only between matches. The rhythm counts only when voiced, as the
  // unvoiced mode never receives it.
  if (!z.match.State().Playing && (voiced != v.PracticeVoiced || (voiced && rhythm != v.PracticeRhythm))) {
    // The same practice keeps its mode: another is asked for first, so this one is made anew.
    z.match.SetPractice(practice == 0 ? 1 : 0);
    v.PracticeVoiced = voiced;
    v.PracticeRhythm = rhythm;
  }
  // Tests the flag kept above, not the live switch, so reading aloud turned on during a match does
  // not swap its mode.
  if (!v.PracticeVoiced || practice != kKimarijiPractice) {
    z.match.SetPractice(practice);
    return;
  }
  // The factory below holds a reference to the reciter, so it is made once and then reused, not
  // replaced.
  if (!v.Reciter) v.Reciter = std::make_unique<WindowPracticeVoice>(z);
  PracticeVoice& reciter = *v.Reciter;
  z.match.SetPractice(practice, [&reciter, rhythm = v.PracticeRhythm](ReadingContext& match) {
    return std::make_unique<VoicePractice>(match, reciter, rhythm);
  });
}

void VoiceParts::ChoosePractice() { ::ChoosePractice(z); }
