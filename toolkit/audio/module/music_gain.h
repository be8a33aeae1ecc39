#pragma once
// The music's volume, lowered while a voice reads a verse: MIDI as the synthesiser renders
// it, a wave as SDL_mixer plays it.

#include <cstdint>

namespace tk::audio {

// On the device thread or, with the mixer locked, the audio thread.
void SetMusicDucked(bool ducked);
// The wave music's volume as it stands (full or ducked); the stream sets it up with this.
int WaveMusicVolume();
// The audio thread: scales what the synthesiser rendered into the stream, moving smoothly
// to a new gain across one buffer so the change makes no click.
void ScaleMusic(std::int16_t* samples, int count);

}  // namespace tk::audio
