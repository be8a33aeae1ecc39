#pragma once
// Holds the mixer's callback off, so that what the device thread looks at and changes
// cannot move under it (a channel finishing between a look and a play).

namespace tk::audio {

// Once the device is open: which device the mixer opened.
void FindMixerDevice();

class MixerLock {
 public:
  MixerLock();
  ~MixerLock();
  MixerLock(const MixerLock&) = delete;
  MixerLock& operator=(const MixerLock&) = delete;
};

}  // namespace tk::audio
