#include "toolkit/audio/module/cue_channels.h"
#include "toolkit/audio/module/mixer_lock.h"
#include "toolkit/audio/module/voice_channel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

namespace tk::audio {

namespace {

// Headroom: a cue plays at half the mixer's full volume, so two cues at their loudest (the
// card's slap and click of a take) add up to less than full scale instead of clipping.
constexpr int kCueVolume = MIX_MAX_VOLUME / 2;

// Waves converted to the device's format, by their file's bytes. The game reopens a cue
// each time it changes a slot's sound (the results screen, every match); converting the
// same bytes again costs a millisecond or more of resampling. A chunk is freed once no
// cue holds it and it has fallen out of the few kept. The device thread's alone.
class ConvertedWaves {
 public:
  std::shared_ptr<Mix_Chunk> Get(const std::string& bytes) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->first == bytes) {
        std::rotate(kept_.begin(), it, it + 1);  // the most recent first
        return kept_.front().second;
      }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) return nullptr;
    std::shared_ptr<Mix_Chunk> shared(chunk, Mix_FreeChunk);
    kept_.insert(kept_.begin(), {bytes, shared});
    if (kept_.size() > kKept) kept_.pop_back();
    return shared;
  }
  void Clear() { kept_.clear(); }

 private:
  static constexpr std::size_t kKept = 8;  // the game's six cue files, and a spare or two
  std::vector<std::pair<std::string, std::shared_ptr<Mix_Chunk>>> kept_;
};

// Made once and never destroyed: the device closes at exit after the module's statics
// would be gone, and frees what they hold itself.
ConvertedWaves& Waves() {
  static ConvertedWaves& waves = *new ConvertedWaves;
  return waves;
}

// What each channel sounds: its cue's chunk (kept while it rings out after a close) and
// whose play it is. The audio thread reads `progress` and `play` when a channel finishes.
struct Channel {
  bool open = false;  // a cue holds it
  std::shared_ptr<Mix_Chunk> chunk;
  std::shared_ptr<Progress> progress;
  std::atomic<unsigned> play{0};
};

std::array<Channel, kCueChannels>& Channels() {
  static std::array<Channel, kCueChannels>& channels = *new std::array<Channel, kCueChannels>;
  return channels;
}

// The audio thread, with the device locked: the channel's sound reached its end.
void Finished(int channel) {
  if (channel == kCueChannels) VoiceFinished();
  if (channel < 0 || channel >= kCueChannels) return;
  Channel& c = Channels()[std::size_t(channel)];
  if (c.progress) c.progress->ended.store(c.play.load());
}

class CueSound : public Sound {
 public:
  CueSound(int channel, std::shared_ptr<Mix_Chunk> chunk, std::shared_ptr<Progress> progress)
      : channel_(channel) {
    Channel& c = Channels()[std::size_t(channel)];
    const MixerLock held;
    c.open = true;
    c.chunk = std::move(chunk);
    c.progress = std::move(progress);
  }
  ~CueSound() override {
    // A paused cue is stopped; a sounding one rings out, its chunk kept till then.
    if (paused_) Mix_HaltChannel(channel_);
    Channels()[std::size_t(channel_)].open = false;
  }
  void Play(unsigned play) override {
    Channel& c = Channels()[std::size_t(channel_)];
    const MixerLock held;  // the channel cannot finish between the look and the play
    c.play = play;
    if (paused_) {
      Mix_Resume(channel_);
      paused_ = false;
    } else if (Mix_Playing(channel_) == 0) {
      Mix_PlayChannel(channel_, c.chunk.get(), 0);
    }
  }
  void Stop() override {
    if (paused_ || Mix_Playing(channel_) == 0) return;
    Mix_Pause(channel_);
    paused_ = true;
  }

 private:
  int channel_;
  bool paused_ = false;
};

}  // namespace

void SetUpCueChannels() {
  Mix_AllocateChannels(kCueChannels + 1);  // and the voice's, after them
  Mix_Volume(-1, kCueVolume);
  Mix_ChannelFinished(Finished);
}

void ForgetConvertedWaves() {
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (Channel& c : Channels()) {
    c.chunk.reset();
    c.progress.reset();
  }
  Waves().Clear();
}

std::unique_ptr<Sound> OpenCueSound(const std::string& path, const std::string& bytes,
                                    std::shared_ptr<Progress> progress, std::string& error) {
  std::shared_ptr<Mix_Chunk> chunk = Waves().Get(bytes);
  if (!chunk) {
    error = "音のファイル「" + path + "」を再生できません（" + SDL_GetError() + "）。";
    return nullptr;
  }
  // A channel no cue holds and none rings out on.
  for (int channel = 0; channel < kCueChannels; ++channel) {
    const Channel& c = Channels()[std::size_t(channel)];
    if (!c.open && Mix_Playing(channel) == 0)
      return std::make_unique<CueSound>(channel, std::move(chunk), std::move(progress));
  }
  error = "音のチャンネルが足りません。";
  return nullptr;
}

}  // namespace tk::audio
