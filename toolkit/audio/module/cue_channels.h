#pragma once
// Wave cues, each on a mixer channel of its own, so cues sound together. A cue closed while
// it sounds rings out to its end on its channel (the chime at the end of a match is closed
// at once for the reader's cue); the channel is free again when it falls silent.

#include <memory>
#include <string>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

constexpr int kCueChannels = 16;

// Sets the channels up once the device is open, with one more after them for the voice.
void SetUpCueChannels();
// Frees every converted wave, before the device closes.
void ForgetConvertedWaves();

// On the device thread. nullptr, and why, when the device cannot take the file.
std::unique_ptr<Sound> OpenCueSound(const std::string& path, const std::string& bytes,
                                    std::shared_ptr<Progress> progress, std::string& error);

}  // namespace tk::audio
