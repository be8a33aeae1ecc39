// The plain match read aloud: each phrase is said as the reader display adds it, at the
// ticks the reading always had; the next reading's phrases are made meanwhile.
#include "app/main.h"
#include "app/voice/voice_parts.h"

namespace {

int VerseRead(int keisiki) { return keisiki == 1 || keisiki == 3 ? 1 : 2; }

int PoemInSlot(const MatchState& s, int slot) {
  return Array<int, 1, 100>::InRange(slot) ? s.HudaNo[slot] : 0;
}

}  // namespace

void SpeakShownVerse(TZashiki& z, int slot) {
  if (!z.voice.choices.ReadAloud) return;
  const MatchState& s = z.match.State();
  if (!s.Playing) return;  // a preview or the font's demonstration is only drawn
  const int poem = PoemInSlot(s, slot);
  if (poem < 1 || poem > 100) return;  // a decoy of an empty slot shows nothing
  const int stage = s.YomiTick >= 30 ? 3 : s.YomiTick >= 15 ? 2 : 1;
  // A stage drawn again (the first reading tick redraws what Start showed) is said once.
  const VoiceParts::Said now{s.QuesNo, slot, stage};
  if (now == z.voice.LastSaid) return;
  z.voice.LastSaid = now;
  const int verse = VerseRead(z.options.Keisiki);
  z.voice.Play({poem, verse, stage - 1});
  if (stage != 1) return;
  for (int phrase = 1; phrase < 3; ++phrase) z.voice.Prepare({poem, verse, phrase});
  if (s.QuesNo < s.QuesMax) {
    const int next = PoemInSlot(s, s.YomiNo[s.QuesNo + 1]);
    if (next >= 1 && next <= 100) z.voice.Prepare({next, verse, 0});
  }
}

void VoiceParts::SpeakShownVerse(int slot) { ::SpeakShownVerse(z, slot); }
