/*
 * Scans for the first playing SDL device and keeps its id, which each MixerLock then locks and
 * unlocks.
 */
#include "toolkit/audio/module/mixer_lock.h"

#include <SDL.h>

namespace tk::audio {

namespace {

// 0 means no device: locks do nothing.
SDL_AudioDeviceID mixerDevice = 0;

}  // namespace

void FindMixerDevice() {
  for (SDL_AudioDeviceID d = 1; d < 32; ++d)
    if (SDL_GetAudioDeviceStatus(d) == SDL_AUDIO_PLAYING) {
      mixerDevice = d;
      return;
    }
}

MixerLock::MixerLock() {
  if (mixerDevice != 0) SDL_LockAudioDevice(mixerDevice);
}

MixerLock::~MixerLock() {
  if (mixerDevice != 0) SDL_UnlockAudioDevice(mixerDevice);
}

}  // namespace tk::audio
