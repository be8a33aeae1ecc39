#pragma once
// The mixer's one music stream: MIDI through the synthesiser (toolkit/audio/module/
// synthesiser.h), a wave as SDL_mixer's own music. A loaded piece waits on the stream paused
// at its start, so a play is only a resume; the piece closed last is kept, and a reopen of
// the same bytes takes it again without a load. All of it on the device thread.

#include <memory>
#include <string>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

// Once the device is open: its format.
void SetUpMusicStream(int rate, int channels);
// Before the device closes.
void CloseMusicStream();

// nullptr, and why, when the device cannot take the file.
std::unique_ptr<Sound> OpenMusicSound(std::shared_ptr<const MusicFile> file, const std::string& soundFont,
                                      std::shared_ptr<Progress> progress, std::string& error);
// A step of rendering away the tails of a piece taken off; true while some remain.
bool QuietenMusic();
int MusicSynthesisers();

}  // namespace tk::audio
