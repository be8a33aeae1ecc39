// Whether 声だけ holds the reader display's text back now.
#include "app/voice/voice_parts.h"

#include "game/match.h"

bool VoiceParts::HidesReader() const {
  const VoiceChoices& c = choices;
  return c.ReadAloud && c.VoiceOnly && match_.State().Playing &&
         tk::SpeechAvailable() != tk::SpeechState::Unavailable;
}
