#include "toolkit/audio/module/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "toolkit/audio/module/served_font.h"

namespace tk::audio {

namespace {

// 64 voices hold the game's three-part tune with room for its release tails and are enough
// for ordinary General MIDI files.
constexpr int kPolyphony = 64;
constexpr int kDrumChannel = 9;  // General MIDI's percussion channel, counted from 0
// FluidSynth's default gain of 0.2 is far quieter than the cues; this one sets the tune
// beside them with the mixer's headroom (toolkit/audio/module/cue_channels.cpp).
constexpr float kSynthGain = 0.6f;
constexpr int kQuietenFrames = 4096;  // under a millisecond of synthesis a step

}  // namespace

std::atomic<int> Synth::made_{0};

Score ScoreAt(const MidiTune& tune, double rate) {
  Score score;
  score.events.reserve(tune.events.size());
  for (const MidiTune::Event& e : tune.events)
    score.events.push_back({std::uint64_t(std::llround(e.seconds * rate)), e.status, e.data1, e.data2});
  score.length = std::uint64_t(std::llround(tune.seconds * rate));
  score.needsDefault = tune.needsDefault;
  return score;
}

Synth::Synth(int channels) : channels_(std::max(1, channels)) {
  if (channels_ == 1) scratch_.resize(2 * kScratchFrames);
}

std::unique_ptr<Synth> Synth::Create(int rate, int channels, std::string& error) {
  // FluidSynth would otherwise print its notes and warnings on the terminal.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  std::unique_ptr<Synth> s(new Synth(channels));
  s->settings_ = new_fluid_settings();
  if (s->settings_ != nullptr) {
    fluid_settings_setnum(s->settings_, "synth.sample-rate", rate);
    fluid_settings_setint(s->settings_, "synth.polyphony", kPolyphony);
    fluid_settings_setint(s->settings_, "synth.midi-channels", kMidiChannels);
    fluid_settings_setint(s->settings_, "synth.lock-memory", 0);     // plain memory, no mlock
    fluid_settings_setint(s->settings_, "synth.threadsafe-api", 0);  // lock_ serialises
    fluid_settings_setint(s->settings_, "synth.cpu-cores", 1);       // no threads of its own
    fluid_settings_setint(s->settings_, "synth.reverb.active", 1);   // the tune asks for some
    fluid_settings_setint(s->settings_, "synth.chorus.active", 1);
    fluid_settings_setnum(s->settings_, "synth.gain", kSynthGain);
    s->synth_ = new_fluid_synth(s->settings_);
  }
  fluid_sfloader_t* loader = s->synth_ == nullptr ? nullptr : new_fluid_defsfloader(s->settings_);
  if (loader == nullptr) {
    error = "MIDI の音源を用意できません。";
    return nullptr;
  }
  ServeFromMemory(loader);
  fluid_synth_add_sfloader(s->synth_, loader);  // the synthesiser owns it
  ++made_;
  return s;
}

Synth::~Synth() {
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

// Resolved as FluidSynth resolves a program change: the percussion channel plays kits, the
// others the bank their bank select chose.
void Synth::Prepare(const MidiTune& tune, const std::string& soundFont) {
  const SoundFontFile font(soundFont);
  std::vector<SoundFontFile::Preset> missing;
  for (const MidiTune::Selection& s : tune.selections) {
    const int bank = s.channel == kDrumChannel ? kDrumBank : s.bankMsb;
    if (std::optional<SoundFontFile::Preset> p = font.Resolve(bank, s.program))
      if (std::find(held_.begin(), held_.end(), *p) == held_.end() &&
          std::find(missing.begin(), missing.end(), *p) == missing.end())
        missing.push_back(*p);
  }
  if (missing.empty()) return;
  const std::string instruments = font.Subset(missing);
  const std::string name = "instruments-" + std::to_string(held_.size());
  std::lock_guard<std::mutex> lock(lock_);
  const ServedFont served(name, instruments);
  if (fluid_synth_sfload(synth_, name.c_str(), 0) == FLUID_FAILED)
    throw std::runtime_error("MIDI の音色ファイル「" + soundFont + "」を読めません。");
  held_.insert(held_.end(), missing.begin(), missing.end());
}

void Synth::Put(std::shared_ptr<const Score> score, std::shared_ptr<Progress> progress) {
  std::lock_guard<std::mutex> lock(lock_);
  fluid_synth_system_reset(synth_);
  score_ = std::move(score);
  progress_ = std::move(progress);
  playing_ = false;
  ++starts_;
  quieting_ = true;
}

// A reset only releases the voices, and a release (with its reverb) lasts up to a second
// or two, which would otherwise be heard whenever the synthesiser renders next.
bool Synth::Quieten() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!quieting_) return false;
  std::array<std::int16_t, 2 * 512> block;
  for (int rendered = 0; rendered < kQuietenFrames; rendered += 512) {
    fluid_synth_write_s16(synth_, 512, block.data(), 0, 2, block.data(), 1, 2);
    // Below the dither, a rest of the reverb nobody hears.
    if (std::all_of(block.begin(), block.end(), [](std::int16_t v) { return std::abs(v) <= 4; })) {
      quieting_ = false;
      return false;
    }
  }
  return true;
}

void Synth::Start(unsigned play) {
  play_ = play;
  ++starts_;
  playing_ = true;
}

void Synth::Resume(unsigned play) {
  play_ = play;
  playing_ = true;
}

bool Synth::Sounding() const {
  if (!playing_ || !score_) return false;
  if (starts_.load() != started_.load(std::memory_order_acquire)) return true;
  return played_.load(std::memory_order_acquire) < score_->length;
}

void Synth::Render(void* self, std::uint8_t* stream, int bytes) {
  static_cast<Synth*>(self)->RenderInto(reinterpret_cast<std::int16_t*>(stream),
                                        bytes / int(sizeof(std::int16_t)));
}

// The channels as a General MIDI reset leaves them, without touching the presets (a reset
// would select, and load, the first program everywhere). Notes still sounding are
// released, not cut, so a loop's seam stays smooth.
void Synth::ResetChannels(const Score& score) {
  // Bank, volume, pan, balance and the effect sends, which a controller reset keeps.
  static constexpr std::pair<int, int> kDefaults[] = {{0, 0},  {32, 0}, {7, 100}, {10, 64},
                                                      {8, 64}, {91, 0}, {93, 0}};
  for (int c = 0; c < kMidiChannels; ++c) {
    fluid_synth_cc(synth_, c, 64, 0);  // sustain off
    fluid_synth_all_notes_off(synth_, c);
    fluid_synth_cc(synth_, c, 121, 0);  // reset all controllers
    for (const auto& [control, value] : kDefaults) fluid_synth_cc(synth_, c, control, value);
    fluid_synth_pitch_wheel_sens(synth_, c, 2);
    if (score.needsDefault & (1u << c)) fluid_synth_program_change(synth_, c, 0);
  }
}

void Synth::Send(const Score::Event& e) {
  const int c = e.status & 0x0f;
  switch (e.status & 0xf0) {
    case 0x80: fluid_synth_noteoff(synth_, c, e.data1); break;
    case 0x90: fluid_synth_noteon(synth_, c, e.data1, e.data2); break;
    case 0xa0: fluid_synth_key_pressure(synth_, c, e.data1, e.data2); break;
    case 0xb0: fluid_synth_cc(synth_, c, e.data1, e.data2); break;
    case 0xc0: fluid_synth_program_change(synth_, c, e.data1); break;
    case 0xd0: fluid_synth_channel_pressure(synth_, c, e.data1); break;
    case 0xe0: fluid_synth_pitch_bend(synth_, c, e.data1 | e.data2 << 7); break;
    default: break;
  }
}

void Synth::Write(std::int16_t* out, int frames) {
  if (channels_ >= 2) {
    fluid_synth_write_s16(synth_, frames, out, 0, channels_, out, 1, channels_);
    return;
  }
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, kScratchFrames);
    fluid_synth_write_s16(synth_, n, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
    for (int i = 0; i < n; ++i) out[done + i] = std::int16_t((scratch_[2 * i] + scratch_[2 * i + 1]) / 2);
    done += n;
  }
}

void Synth::RenderInto(std::int16_t* out, int samples) {
  std::unique_lock<std::mutex> lock(lock_, std::try_to_lock);
  if (!lock.owns_lock() || quieting_ || !score_ || !playing_) return;  // the stream stays silent
  const Score& score = *score_;
  if (const unsigned want = starts_.load(); want != seen_) {
    ResetChannels(score);
    next_ = 0;
    seen_ = want;
    ended_ = false;
    played_.store(0, std::memory_order_relaxed);
    started_.store(want, std::memory_order_release);
  }
  const int frames = samples / channels_;
  std::uint64_t at = played_.load(std::memory_order_relaxed);
  auto due = [&] {
    while (next_ < score.events.size() && score.events[next_].frame <= at) Send(score.events[next_++]);
  };
  for (int done = 0; done < frames;) {
    due();
    const std::uint64_t until = next_ < score.events.size() ? score.events[next_].frame
                                                            : std::numeric_limits<std::uint64_t>::max();
    const int n = int(std::min<std::uint64_t>(std::uint64_t(frames - done), until - at));
    Write(out + std::size_t(done) * channels_, n);
    done += n;
    at += std::uint64_t(n);
  }
  due();  // what falls on the last frame, such as the tune's closing all-sound-off
  played_.store(at, std::memory_order_release);
  // The piece has its length by its tempo map; its tails carry on over the next start.
  if (!ended_ && at >= score.length) {
    ended_ = true;
    if (progress_) progress_->ended.store(play_.load());
  }
}

}  // namespace tk::audio
