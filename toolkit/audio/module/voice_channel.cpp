#include "toolkit/audio/module/voice_channel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>

#include "toolkit/audio/module/cue_channels.h"
#include "toolkit/audio/module/mixer_lock.h"
#include "toolkit/audio/module/music_gain.h"

namespace tk::audio {

namespace {

constexpr int kVoiceChannel = kCueChannels;  // SetUpCueChannels makes room for it

// What the channel sounds, shared by the device thread (which changes it with the mixer
// locked) and the audio thread (which mixes with it locked).
struct Voice {
  std::shared_ptr<const VoiceClip> clip;
  std::shared_ptr<VoiceProgress> progress;
  Mix_Chunk chunk{};
  long long mixed = 0;  // frames of the clip mixed so far
  unsigned play = 0;
};

struct ChannelState {
  int rate = 44100;
  long long latencyNs = 0;
  int volume = MIX_MAX_VOLUME / 2;
  Voice* sounding = nullptr;  // (locked)
};

// Never destroyed, as the cue channels: the device closes at exit after statics would go.
ChannelState& State() {
  static ChannelState& state = *new ChannelState;
  return state;
}

long long SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The audio thread, once a buffer: the clip's frames in it go out `latencyNs` from now,
// one after another at the device's rate, so each mark among them is stamped with its own
// moment. Stamped afresh each buffer, the device's clock and the steady clock never drift
// apart by more than a buffer's rounding.
void Stamp(int, void*, int bytes, void* data) {
  auto* v = static_cast<Voice*>(data);
  if (v != State().sounding || !v->clip) return;
  const VoiceClip& clip = *v->clip;
  const long long frames = bytes / (2 * clip.channels);
  const long long first = v->mixed, now = SteadyNs() + State().latencyNs;
  auto at = [&](long long frame) { return now + (frame - first) * 1000000000LL / clip.rate; };
  VoiceProgress& p = *v->progress;
  if (first == 0) p.startHeardNs.store(at(0));
  for (std::size_t i = 0; i < clip.marks.size() && i < p.markHeardNs.size(); ++i)
    if (clip.marks[i] >= first && clip.marks[i] < first + frames) p.markHeardNs[i].store(at(clip.marks[i]));
  v->mixed = first + frames;
  if (v->mixed >= clip.Frames()) p.endHeardNs.store(at(clip.Frames()));
}

class VoiceSound : public Sound {
 public:
  VoiceSound(std::shared_ptr<const VoiceClip> clip, std::shared_ptr<VoiceProgress> progress) {
    voice_.clip = std::move(clip);
    voice_.progress = std::move(progress);
    voice_.chunk.allocated = 0;
    voice_.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(voice_.clip->samples.data()));
    voice_.chunk.alen = static_cast<Uint32>(voice_.clip->samples.size() * sizeof(std::int16_t));
    voice_.chunk.volume = MIX_MAX_VOLUME;
  }
  ~VoiceSound() override { Stop(); }
  void Play(unsigned play) override {
    const MixerLock held;
    Mix_HaltChannel(kVoiceChannel);  // the verse before, cut; its progress says where it ended
    voice_.mixed = 0;
    voice_.play = play;
    if (voice_.chunk.alen == 0) {
      voice_.progress->ended.store(play);
      return;
    }
    State().sounding = &voice_;
    Mix_Volume(kVoiceChannel, State().volume);
    if (Mix_PlayChannel(kVoiceChannel, &voice_.chunk, 0) != kVoiceChannel) {
      State().sounding = nullptr;
      voice_.progress->ended.store(play);
      return;
    }
    Mix_RegisterEffect(kVoiceChannel, Stamp, nullptr, &voice_);
    SetMusicDucked(true);
  }
  void Stop() override {
    const MixerLock held;
    if (State().sounding != &voice_) return;
    Mix_HaltChannel(kVoiceChannel);  // VoiceFinished lets the music up again
  }

 private:
  Voice voice_;
};

}  // namespace

void SetUpVoiceChannel(int rate, long long latencyNs) {
  State().rate = rate;
  State().latencyNs = latencyNs;
}

void SetVoicePercent(int percent) {
  const MixerLock held;
  State().volume = std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
  Mix_Volume(kVoiceChannel, State().volume);
}

void VoiceFinished() {
  ChannelState& s = State();
  if (s.sounding == nullptr) return;
  s.sounding->progress->ended.store(s.sounding->play);
  s.sounding = nullptr;
  SetMusicDucked(false);
}

void ForgetVoice() {
  const MixerLock held;
  Mix_HaltChannel(kVoiceChannel);
  State().sounding = nullptr;
}

std::unique_ptr<Sound> OpenVoiceSound(std::shared_ptr<const VoiceClip> clip,
                                      std::shared_ptr<VoiceProgress> progress) {
  return std::make_unique<VoiceSound>(std::move(clip), std::move(progress));
}

}  // namespace tk::audio
