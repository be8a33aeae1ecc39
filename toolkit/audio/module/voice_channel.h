#pragma once
// The voice's own mixer channel, after the cues': one verse at a time, each syllable's
// moment at the output stamped as it is mixed.

#include <memory>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

// Once the device is open: its rate, and how long a mixed buffer waits before it is heard
// (one buffer on a sound card; nothing where the driver writes it out at once).
void SetUpVoiceChannel(int rate, long long latencyNs);
void SetVoicePercent(int percent);
// The mixer's channel-finished callback for the voice's channel (audio thread, locked).
void VoiceFinished();
// Before the device closes.
void ForgetVoice();

std::unique_ptr<Sound> OpenVoiceSound(std::shared_ptr<const VoiceClip> clip,
                                      std::shared_ptr<VoiceProgress> progress);

}  // namespace tk::audio
