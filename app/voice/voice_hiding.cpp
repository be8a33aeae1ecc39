// Whether 声だけ holds the reader display's text back now.
#include "app/main.h"
#include "app/voice/voice_parts.h"

bool HidesReader(TZashiki& z) {
  const VoiceChoices& c = z.voice.choices;
  return c.ReadAloud && c.VoiceOnly && z.match.State().Playing &&
         tk::SpeechAvailable() != tk::SpeechState::Unavailable;
}

bool VoiceParts::HidesReader() { return ::HidesReader(z); }
