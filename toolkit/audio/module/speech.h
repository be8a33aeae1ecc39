#pragma once
// The default voice (espeak-ng's Japanese) and the recordings' decoders, made ready in the
// device's format. The speech thread's alone: espeak-ng keeps one state for the process.

#include <string>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

// Set up at the first call; nullptr, and why, when the library or its data is missing.
VoiceMaker* SpeechVoices(std::string& error);

}  // namespace tk::audio
