#include "toolkit/media_player.h"
#include "toolkit/midi_file.h"

#include "toolkit/sound_font.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tk {

class MediaPlayer::Device {
 public:
  virtual ~Device() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual MediaMode Mode() const = 0;
  virtual void WaitUntilReady() = 0;
};

namespace {

// 512 frames at 44.1 kHz is under 12 ms: a cue starts about when its event comes.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;
constexpr int kChannels = 16;

// One synthesiser plays all MIDI music. 64 voices hold the game's three-part tune with
// room for its release tails and are enough for ordinary General MIDI files; SDL_mixer's
// own synthesiser had 256 and a whole soundfont in memory for every piece.
constexpr int kPolyphony = 64;

constexpr int kDrumChannel = 9;  // General MIDI's percussion channel, counted from 0
// FluidSynth's default gain of 0.2 is far quieter than the cues; this one gives the tune
// the level it had through SDL_mixer.
constexpr float kSynthGain = 1.2f;

bool recording = false;

std::string SoundFontCandidate() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (const char* listed = std::getenv("SDL_SOUNDFONTS"); listed != nullptr && *listed) {
    std::string first(listed, std::strcspn(listed, ":;"));
    if (fs::is_regular_file(first, error)) return first;
  }
  // Debian's General MIDI soundfonts, the one its alternatives choose first.
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/sounds/sf2/TimGM6mb.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/soundfonts/default.sf2",
                           "/usr/share/sounds/sf3/default-GM.sf3"})
    if (fs::is_regular_file(path, error)) return path;
  return {};
}

std::mutex captureMutex;
bool capturing = false;
std::vector<std::int16_t> captured;

void CaptureMixed(void*, Uint8* stream, int bytes) {
  std::lock_guard<std::mutex> lock(captureMutex);
  if (!capturing) return;
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  captured.insert(captured.end(), samples, samples + bytes / 2);
}

// Set once the mixer has been closed at exit: a player that outlives it leaves SDL alone.
std::atomic<bool> mixerClosed{false};

std::string ReadPlainly(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("音のファイル「" + path + "」を開けません。");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A window may set the reader while a check reads from another thread: hence atomic.
std::atomic<MediaFileReader>& Reader() {
  static std::atomic<MediaFileReader> read{ReadPlainly};
  return read;
}

std::string ReadAll(const std::string& path) { return Reader().load()(path); }


std::runtime_error NotOpen(const char* what) {
  return std::runtime_error(std::string("音のプレーヤーが開かれていないので") + what +
                            "できません。");
}

std::runtime_error CannotOpen(const std::string& path) {
  return std::runtime_error("音のファイル「" + path + "」を再生できません（" + SDL_GetError() +
                            "）。");
}

std::runtime_error NoDevice() { return std::runtime_error("音を鳴らす装置がありません。"); }

// What music must be to be opened (a wave, RMID or MIDI file), and what the recording back
// end opens.
bool LooksPlayable(const std::string& bytes) {
  if (bytes.size() < 12) return false;
  return bytes.compare(0, 4, "MThd") == 0 ||
         (bytes.compare(0, 4, "RIFF") == 0 &&
          (bytes.compare(8, 4, "WAVE") == 0 || bytes.compare(8, 4, "RMID") == 0));
}

// What SDL_mixer takes as a cue, by the marks it recognises a file by: wave, AIFF, VOC.
bool LooksLikeCue(const std::string& bytes) {
  if (bytes.size() < 12) return false;
  return (bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) ||
         bytes.compare(0, 4, "FORM") == 0 || bytes.compare(0, 4, "Crea") == 0;
}

bool LooksPlayableFile(const std::string& path) {
  try {
    return LooksPlayable(ReadAll(path));
  } catch (const std::exception&) {
    return false;
  }
}

// Waves converted to the device's format, by their file's bytes. The game reopens a cue
// each time it changes a slot's sound (the results screen, every match); converting the
// same bytes again costs a millisecond or more of resampling. The device thread converts;
// a player finds what is already there. A chunk is freed once no player holds it and it
// has fallen out of the few kept.
class ConvertedWaves {
 public:
  std::shared_ptr<Mix_Chunk> Find(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(lock_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->first == bytes) {
        std::rotate(kept_.begin(), it, it + 1);  // the most recent first
        return kept_.front().second;
      }
    return nullptr;
  }
  // On the device thread, the only one that converts.
  std::shared_ptr<Mix_Chunk> Get(const std::string& bytes, const std::string& path) {
    if (std::shared_ptr<Mix_Chunk> found = Find(bytes)) return found;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) throw CannotOpen(path);
    std::shared_ptr<Mix_Chunk> shared(chunk, [](Mix_Chunk* c) {
      if (!mixerClosed) Mix_FreeChunk(c);
    });
    std::lock_guard<std::mutex> lock(lock_);
    kept_.insert(kept_.begin(), {bytes, shared});
    if (kept_.size() > kKept) kept_.pop_back();
    return shared;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(lock_);
    kept_.clear();
  }

 private:
  static constexpr std::size_t kKept = 8;  // the game's six cue files, and a spare or two
  std::mutex lock_;
  std::vector<std::pair<std::string, std::shared_ptr<Mix_Chunk>>> kept_;
};

// A MIDI tune timed in the device's frames.
struct Score {
  struct Event {
    std::uint64_t frame;
    std::uint8_t status, data1, data2;
  };
  std::vector<Event> events;
  std::uint64_t length = 0;
  std::uint16_t needsDefault = 0;
};

std::atomic<int> synthesisers{0};

// FluidSynth reads a soundfont through file callbacks; these serve the one being loaded
// from memory. Set only while the synthesiser's lock is held, for one load.
const std::string* servedFont = nullptr;
std::string servedName;

struct ServedFile {
  const std::string* bytes;
  fluid_long_long_t at = 0;
};

void* OpenServed(const char* name) {
  if (servedFont == nullptr || servedName != name) return nullptr;
  return new ServedFile{servedFont};
}
int ReadServed(void* buffer, fluid_long_long_t count, void* handle) {
  auto* f = static_cast<ServedFile*>(handle);
  if (count < 0 || count > fluid_long_long_t(f->bytes->size()) - f->at) return FLUID_FAILED;
  std::memcpy(buffer, f->bytes->data() + f->at, std::size_t(count));
  f->at += count;
  return FLUID_OK;
}
int SeekServed(void* handle, fluid_long_long_t offset, int origin) {
  auto* f = static_cast<ServedFile*>(handle);
  const fluid_long_long_t size = fluid_long_long_t(f->bytes->size());
  const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->at : size;
  if (base + offset < 0 || base + offset > size) return FLUID_FAILED;
  f->at = base + offset;
  return FLUID_OK;
}
fluid_long_long_t TellServed(void* handle) { return static_cast<ServedFile*>(handle)->at; }
int CloseServed(void* handle) {
  delete static_cast<ServedFile*>(handle);
  return FLUID_OK;
}

// The one FluidSynth synthesiser, rendered into the mixer's music stream through
// Mix_HookMusic. It holds only the instruments the pieces played so far have selected:
// the loading thread cuts them out of the General MIDI soundfont (toolkit/sound_font.h)
// and loads them before the piece plays, so the audio thread never reads a file and a
// whole soundfont's presets never fill memory. (FluidSynth's own dynamic sample loading
// keeps every preset's zones, about 5 MB for Debian's small soundfont.)
//
// Every FluidSynth call is made holding lock_. The audio thread only tries it: when a
// player or the loading thread holds it (putting a piece on the stream, loading
// instruments), that buffer of music is silence instead of a wait. What a player asks of the
// stream (play, pause, start again) goes to the audio thread through atomics.
void OnDeviceThread(std::function<void()> job);

class Synth {
 public:
  static std::unique_ptr<Synth> Create(int rate, int channels, std::string& error) {
    // FluidSynth would otherwise print its notes and warnings on the terminal.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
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
    fluid_sfloader_set_callbacks(loader, OpenServed, ReadServed, SeekServed, TellServed, CloseServed);
    fluid_synth_add_sfloader(s->synth_, loader);  // the synthesiser owns it
    ++synthesisers;
    return s;
  }

  ~Synth() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
  }

  // The loading thread: loads the instruments the tune selects that the synthesiser does
  // not hold yet, resolved as FluidSynth resolves a program change (the percussion
  // channel plays kits, the others the bank its bank select chose). Throws when the
  // soundfont cannot be read.
  void Prepare(const MidiTune& tune) {
    const std::string path = SoundFontPath();
    const SoundFontFile font(path);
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
    std::lock_guard<std::mutex> lock(lock_);
    servedFont = &instruments;
    servedName = "instruments-" + std::to_string(held_.size());
    const int id = fluid_synth_sfload(synth_, servedName.c_str(), 0);
    servedFont = nullptr;
    if (id == FLUID_FAILED) throw std::runtime_error("MIDI の音色ファイル「" + path + "」を読めません。");
    held_.insert(held_.end(), missing.begin(), missing.end());
  }

  // The stream's piece, paused at its beginning (nullptr: nothing). Nothing of the piece
  // before sounds on: not its notes, not its reverb (which would otherwise ring out at
  // the start of the next MIDI piece, however long after), not its channels' settings.
  // The tails are rendered away on the device thread: up to three seconds of synthesis,
  // which would hold up the window (a change of music, the exit) for many milliseconds.
  // The stream stays silent until they are gone.
  void Put(std::shared_ptr<const Score> score) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      fluid_synth_system_reset(synth_);
      score_ = std::move(score);
      playing_ = false;
      ++starts_;
      quieting_ = true;
    }
    OnDeviceThread([this] {
      std::lock_guard<std::mutex> lock(lock_);
      RenderAwayTails();
      quieting_ = false;
    });
  }
  void Start() {
    ++starts_;
    playing_ = true;
  }
  void Resume() { playing_ = true; }
  void Pause() { playing_ = false; }
  // Playing and short of the end, or about to start. Called where score_ cannot change
  // (with the music lock held, like every change of score_).
  bool Sounding() const {
    if (!playing_ || !score_) return false;
    if (starts_.load() != started_.load(std::memory_order_acquire)) return true;
    return played_.load(std::memory_order_acquire) < score_->length;
  }

  // The mixer's music hook, on the audio thread: never waits.
  static void Render(void* self, Uint8* stream, int bytes) {
    static_cast<Synth*>(self)->RenderInto(reinterpret_cast<std::int16_t*>(stream),
                                          bytes / int(sizeof(std::int16_t)));
  }

 private:
  explicit Synth(int channels) : channels_(std::max(1, channels)) {
    if (channels_ == 1) scratch_.resize(2 * kScratchFrames);
  }

  // Lets what still sounds after a reset die away unheard. A reset only releases the
  // voices, and a release (with its reverb) lasts up to a second or two, which would
  // otherwise be heard whenever the synthesiser renders next. lock_ held.
  void RenderAwayTails() {
    std::array<std::int16_t, 2 * 512> block;
    for (int rendered = 0; rendered < 3 * kRate; rendered += 512) {
      fluid_synth_write_s16(synth_, 512, block.data(), 0, 2, block.data(), 1, 2);
      // Below the dither, a rest of the reverb nobody hears.
      if (std::all_of(block.begin(), block.end(), [](std::int16_t v) { return std::abs(v) <= 4; })) break;
    }
  }

  // The channels as a General MIDI reset leaves them, without touching the presets (a
  // reset would select, and load, the first program everywhere). Notes still sounding
  // are released, not cut, so a loop's seam stays smooth.
  void ResetChannels(const Score& score) {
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

  void Send(const Score::Event& e) {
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

  void Write(std::int16_t* out, int frames) {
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

  void RenderInto(std::int16_t* out, int samples) {
    std::unique_lock<std::mutex> lock(lock_, std::try_to_lock);
    if (!lock.owns_lock() || quieting_ || !score_ || !playing_) return;  // the stream stays silent
    const Score& score = *score_;
    if (const unsigned want = starts_.load(); want != seen_) {
      ResetChannels(score);
      next_ = 0;
      seen_ = want;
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
  }

  static constexpr int kScratchFrames = 1024;
  const int channels_;
  std::mutex lock_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::vector<SoundFontFile::Preset> held_;  // the instruments loaded so far
  std::shared_ptr<const Score> score_;   // written holding the music lock and lock_
  std::atomic<bool> playing_{false};
  bool quieting_ = false;                // tails of the last piece still to render away (lock_)
  std::atomic<unsigned> starts_{0};      // times a player asked for the beginning
  std::atomic<unsigned> started_{0};     // the last of those the audio thread has begun
  std::atomic<std::uint64_t> played_{0};  // frames rendered since that beginning
  // The audio thread's own.
  unsigned seen_ = 0;
  std::size_t next_ = 0;
  std::vector<std::int16_t> scratch_;
};

struct LoadedMusic;

// The audio device, opened on a thread of its own: SDL probes the sound servers for
// milliseconds, and without one for over a tenth of a second, which no window should
// wait for. The same thread then makes what the device needs, one job at a time: cues
// converted to its format before music, which loads for longer.
class Mixer {
 public:
  enum class State { NotStarted, Opening, Open, Absent };

  static Mixer& Get() {
    static Mixer mixer;
    return mixer;
  }

  // Starts opening the device (the main thread, on the first real open).
  void Start() {
    std::lock_guard<std::mutex> lock(lock_);
    if (state_ != State::NotStarted) return;
    state_ = State::Opening;
    thread_ = std::thread(&Mixer::Run, this);
  }
  State Now() const { return state_.load(std::memory_order_acquire); }
  // Waits until the device has been tried; true when it is open.
  bool WaitTried() {
    std::unique_lock<std::mutex> lock(lock_);
    tried_.wait(lock, [&] { return Now() != State::Opening; });
    return Now() == State::Open;
  }
  // Valid once the device is open.
  int Rate() const { return rate_; }
  int Channels() const { return channels_; }

  // A job for the device thread; cue jobs go before music.
  void Post(std::function<void()> job, bool cue) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      if (quit_) return;
      (cue ? cues_ : music_).push_back(std::move(job));
    }
    work_.notify_one();
  }

  ConvertedWaves& Waves() { return waves_; }
  // The synthesiser, made on the device thread for the first MIDI piece; nullptr (and
  // why) when it cannot be made. Later calls only return what the first made.
  Synth* MidiSynth(std::string& error) {
    if (!synthTried_) {
      synthTried_ = true;
      std::unique_ptr<Synth> made = Synth::Create(rate_, channels_, synthError_);
      std::lock_guard<std::mutex> lock(musicLock);
      synth_ = std::move(made);
    }
    error = synthError_;
    return synth_.get();
  }
  // Only with musicLock held (or on the device thread, which alone sets it).
  Synth* CurrentSynth() const { return synth_.get(); }

  // All music state is guarded by this lock, which the audio thread never takes.
  std::mutex musicLock;
  std::condition_variable musicLoaded;
  LoadedMusic* onStream = nullptr;               // whose music the mixer's one stream holds
  bool hooked = false;                           // the synthesiser renders the stream
  std::shared_ptr<LoadedMusic> lastClosed;       // kept for a reopen of the same file

  ~Mixer();

 private:
  Mixer() = default;

  // FluidSynth, when built with OpenMP, loads a soundfont's samples in a team of threads,
  // one a processor, which then spin for a while waiting for more: on a small machine they
  // would take the processors from the window starting up. A few instruments load as fast
  // on this thread alone, so its parallel regions are given one thread.
  static void LoadSamplesOnThisThreadAlone() {
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
      set(1);
  }

  void Run() {
    LoadSamplesOnThisThreadAlone();
    const bool open = OpenDevice();
    {
      std::lock_guard<std::mutex> lock(lock_);
      state_.store(open ? State::Open : State::Absent, std::memory_order_release);
    }
    tried_.notify_all();
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(lock_);
        work_.wait(lock, [&] { return quit_ || !cues_.empty() || !music_.empty(); });
        if (quit_) break;
        std::deque<std::function<void()>>& queue = cues_.empty() ? music_ : cues_;
        job = std::move(queue.front());
        queue.pop_front();
      }
      job();
    }
    SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
  }

  // Opens the device for the whole run; false (and silence) when there is none.
  bool OpenDevice() {
    SDL_SetMainReady();
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game
    // could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // 16-bit samples always, which the synthesiser writes straight into the stream.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
      rate_ = frequency;
      channels_ = std::max(1, channels);
    }
    Mix_SetPostMix(CaptureMixed, nullptr);
    return true;
  }

  std::mutex lock_;  // the state's changes, the queues, quit_
  std::condition_variable tried_, work_;
  std::atomic<State> state_{State::NotStarted};
  std::deque<std::function<void()>> cues_, music_;
  bool quit_ = false;
  std::thread thread_;
  int rate_ = kRate, channels_ = 2;  // written before the state says Open
  ConvertedWaves waves_;
  bool synthTried_ = false;  // the device thread's
  std::string synthError_;
  std::unique_ptr<Synth> synth_;
};

// A music file made ready for the stream: a wave as SDL_mixer's music, MIDI as a score for
// the synthesiser. Guarded by the mixer's musicLock.
struct LoadedMusic {
  std::string path;
  std::string bytes;  // the file as read; a Mix_Music reads from it while it plays
  std::optional<MidiTune> tune;  // MIDI: read at open, scored by the loading thread
  bool done = false;  // the load has finished, well or not
  Mix_Music* music = nullptr;
  std::shared_ptr<const Score> score;
  std::string error;  // why it failed
  bool playWhenReady = false;
  bool paused = false;  // stopped part-way, or ready at the beginning
  bool held = true;     // a player has it open
  bool Loaded() const { return music != nullptr || score != nullptr; }
  ~LoadedMusic() {
    if (music != nullptr && !mixerClosed) Mix_FreeMusic(music);
  }
};

Mixer::~Mixer() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    quit_ = true;
  }
  work_.notify_all();
  if (thread_.joinable()) thread_.join();
  cues_.clear();
  music_.clear();
  if (Now() == State::Open) {
    Mix_HookMusic(nullptr, nullptr);  // the synthesiser is rendered no more
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    lastClosed.reset();
    onStream = nullptr;
    waves_.Clear();
    synth_.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  mixerClosed = true;
}

void OnDeviceThread(std::function<void()> job) { Mixer::Get().Post(std::move(job), false); }

// A wave file on a mixer channel of its own. Its sound is converted on the device thread
// once the device is open; the first play waits for that.
class CueDevice : public MediaPlayer::Device {
 public:
  CueDevice(const std::string& path, std::string bytes) {
    for (channel_ = 0; channel_ < kChannels && Taken()[channel_]; ++channel_) {
    }
    if (channel_ == kChannels) throw std::runtime_error("音のチャンネルが足りません。");
    Mixer& mixer = Mixer::Get();
    if (mixer.Now() == Mixer::State::Open) chunk_ = mixer.Waves().Find(bytes);
    if (!chunk_) {
      auto made = std::make_shared<std::promise<std::shared_ptr<Mix_Chunk>>>();
      ready_ = made->get_future().share();
      mixer.Post(
          [made, bytes = std::move(bytes), path] {
            try {
              if (Mixer::Get().Now() != Mixer::State::Open) throw NoDevice();
              made->set_value(Mixer::Get().Waves().Get(bytes, path));
            } catch (...) {
              made->set_exception(std::current_exception());
            }
          },
          true);
    }
    Taken()[channel_] = true;
  }
  ~CueDevice() override {
    // Only this channel stops: another player may be sounding the same chunk.
    if (chunk_ && !mixerClosed) Mix_HaltChannel(channel_);
    Taken()[channel_] = false;
  }
  void Play() override {
    Ready();
    if (paused_) {
      Mix_Resume(channel_);
      paused_ = false;
    } else if (Mix_Playing(channel_) == 0 && Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) {
      throw std::runtime_error(std::string("音を鳴らせません（") + SDL_GetError() + "）。");
    }
  }
  void Stop() override {
    if (!chunk_ && !Finished()) return;  // not sounding yet
    Ready();
    if (paused_ || Mix_Playing(channel_) == 0) return;
    Mix_Pause(channel_);
    paused_ = true;
  }
  MediaMode Mode() const override {
    if (Mixer::Get().Now() == Mixer::State::Absent) return MediaMode::NotOpen;
    if (!chunk_) {
      if (!Finished()) return MediaMode::Stopped;
      try {
        chunk_ = ready_.get();
      } catch (const std::exception&) {
        return MediaMode::NotOpen;  // the device could not take it: the player is closed
      }
    }
    return !paused_ && Mix_Playing(channel_) != 0 ? MediaMode::Playing : MediaMode::Stopped;
  }
  void WaitUntilReady() override {
    if (!chunk_) ready_.wait();
  }

 private:
  static std::array<bool, kChannels>& Taken() {
    static std::array<bool, kChannels> taken{};
    return taken;
  }
  bool Finished() const { return ready_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // The converted sound, waiting for it when it is still being made; throws when the
  // device could not take it.
  void Ready() {
    if (!chunk_) chunk_ = ready_.get();
  }

  mutable std::shared_ptr<Mix_Chunk> chunk_;
  std::shared_future<std::shared_ptr<Mix_Chunk>> ready_;
  int channel_ = 0;
  bool paused_ = false;
};

// The mixer's device, for holding its callback off while a wave piece is put on the stream.
SDL_AudioDeviceID MixerDevice() {
  static const SDL_AudioDeviceID id = [] {
    for (SDL_AudioDeviceID d = 1; d < 32; ++d)
      if (SDL_GetAudioDeviceStatus(d) == SDL_AUDIO_PLAYING) return d;
    return SDL_AudioDeviceID(0);
  }();
  return id;
}

// The stream is the synthesiser's for MIDI, SDL_mixer's own music for a wave; this hands
// it to the kind of piece `m` is. musicLock held.
void TakeStream(Mixer& mixer, const LoadedMusic& m) {
  Synth* synth = mixer.CurrentSynth();
  if (m.score) {
    if (mixer.onStream != nullptr && mixer.onStream->music != nullptr) Mix_HaltMusic();
    if (!mixer.hooked) Mix_HookMusic(&Synth::Render, synth);
    mixer.hooked = true;
  } else if (mixer.hooked) {
    synth->Put(nullptr);
    Mix_HookMusic(nullptr, nullptr);
    mixer.hooked = false;
  }
}

// Puts the piece on the stream paused at its beginning, so that the first play is only a
// resume. A wave's callback is held off meanwhile, so not a sample of it sounds.
void PutOnStream(Mixer& mixer, LoadedMusic& m) {
  TakeStream(mixer, m);
  if (m.score) {
    mixer.CurrentSynth()->Put(m.score);
    mixer.onStream = &m;
    m.paused = true;
    return;
  }
  SDL_AudioDeviceID device = MixerDevice();
  if (device != 0) SDL_LockAudioDevice(device);
  if (Mix_PlayMusic(m.music, 0) == 0) {
    Mix_PauseMusic();
    mixer.onStream = &m;
    m.paused = true;
  }
  if (device != 0) SDL_UnlockAudioDevice(device);
}

void StartOnStream(Mixer& mixer, LoadedMusic& m) {
  TakeStream(mixer, m);
  if (m.score) {
    Synth* synth = mixer.CurrentSynth();
    if (mixer.onStream != &m) synth->Put(m.score);
    synth->Start();
  } else if (Mix_PlayMusic(m.music, 0) != 0) {
    throw std::runtime_error(std::string("音楽を鳴らせません（") + SDL_GetError() + "）。");
  }
  mixer.onStream = &m;
  m.paused = false;
}

void Resume(Mixer& mixer, LoadedMusic& m) {
  if (m.score)
    mixer.CurrentSynth()->Resume();
  else
    Mix_ResumeMusic();
  m.paused = false;
}

void Pause(Mixer& mixer, LoadedMusic& m) {
  if (m.score)
    mixer.CurrentSynth()->Pause();
  else
    Mix_PauseMusic();
  m.paused = true;
}

// On the stream and sounding (musicLock held).
bool Sounding(const Mixer& mixer, const LoadedMusic& m) {
  if (mixer.onStream != &m || m.paused) return false;
  return m.score ? mixer.CurrentSynth()->Sounding() : Mix_PlayingMusic() != 0;
}

void TakeOffStream(Mixer& mixer, LoadedMusic& m) {
  if (mixer.onStream != &m) return;
  if (m.score)
    mixer.CurrentSynth()->Put(nullptr);
  else
    Mix_HaltMusic();
  mixer.onStream = nullptr;
}

// The device thread: makes the piece ready for the stream.
void Load(const std::shared_ptr<LoadedMusic>& m) {
  Mixer& mixer = Mixer::Get();
  Mix_Music* music = nullptr;
  std::shared_ptr<Score> score;
  std::string error;
  if (mixer.Now() != Mixer::State::Open) {
    error = NoDevice().what();
  } else if (m->tune) {
    if (Synth* synth = mixer.MidiSynth(error)) {
      const double rate = mixer.Rate();
      score = std::make_shared<Score>();
      score->events.reserve(m->tune->events.size());
      for (const MidiTune::Event& e : m->tune->events)
        score->events.push_back({std::uint64_t(std::llround(e.seconds * rate)), e.status, e.data1, e.data2});
      score->length = std::uint64_t(std::llround(m->tune->seconds * rate));
      score->needsDefault = m->tune->needsDefault;
      try {
        synth->Prepare(*m->tune);
      } catch (const std::exception& e) {
        error = e.what();
        score.reset();
      }
    }
  } else {
    SDL_RWops* source = SDL_RWFromConstMem(m->bytes.data(), int(m->bytes.size()));
    music = source == nullptr ? nullptr : Mix_LoadMUS_RW(source, 1);
    if (music == nullptr) error = CannotOpen(m->path).what();
  }
  // What the load needed only for a moment (the soundfont's tables, the cut-down font,
  // FluidSynth's reading of it) goes back to the system instead of staying in this
  // thread's heap for the rest of the run.
  malloc_trim(0);
  std::lock_guard<std::mutex> lock(mixer.musicLock);
  m->music = music;
  m->score = std::move(score);
  m->error = error;
  m->done = true;
  mixer.musicLoaded.notify_all();
  if (!m->Loaded()) return;
  if (m->playWhenReady) {
    m->playWhenReady = false;
    try {
      StartOnStream(mixer, *m);
    } catch (const std::exception&) {
      // Left stopped; the next play reports it.
    }
  } else if (m->held && (mixer.onStream == nullptr || mixer.onStream->paused ||
                         !Sounding(mixer, *mixer.onStream))) {
    PutOnStream(mixer, *m);
  }
}

// MIDI or wave music on the mixer's one music stream.
class MusicDevice : public MediaPlayer::Device {
 public:
  MusicDevice(const std::string& path, std::string bytes) : mixer_(Mixer::Get()) {
    {
      std::lock_guard<std::mutex> lock(mixer_.musicLock);
      std::shared_ptr<LoadedMusic>& last = mixer_.lastClosed;
      // The settings reload the music right after start-up: the same file costs no load.
      if (last && last->path == path && last->bytes == bytes && (!last->done || last->Loaded())) {
        m_ = std::move(last);
        m_->held = true;
        if (m_->done && mixer_.onStream == nullptr) PutOnStream(mixer_, *m_);
        return;
      }
      last.reset();
    }
    m_ = std::make_shared<LoadedMusic>();
    m_->path = path;
    if (IsRmid(bytes) || bytes.compare(0, 4, "MThd") == 0) {
      if (SoundFontPath().empty())
        throw std::runtime_error("MIDI の音色ファイルがないので「" + path + "」を再生できません。");
      m_->tune = ParseMidi(Unwrapped(bytes, path));
      if (!m_->tune) throw std::runtime_error("音楽ファイル「" + path + "」が壊れています。");
    }
    m_->bytes = std::move(bytes);
    mixer_.Post([m = m_] { Load(m); }, false);
  }
  ~MusicDevice() override {
    std::lock_guard<std::mutex> lock(mixer_.musicLock);
    m_->playWhenReady = false;
    m_->paused = false;
    m_->held = false;
    if (!mixerClosed) TakeOffStream(mixer_, *m_);
    mixer_.lastClosed = std::move(m_);
  }
  void Play() override {
    std::lock_guard<std::mutex> lock(mixer_.musicLock);
    if (!m_->done) {
      m_->playWhenReady = true;
      return;
    }
    if (!m_->Loaded()) throw std::runtime_error(m_->error);
    if (mixer_.onStream == m_.get() && m_->paused)
      Resume(mixer_, *m_);
    else if (!Sounding(mixer_, *m_))
      StartOnStream(mixer_, *m_);
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(mixer_.musicLock);
    if (!m_->done) {
      m_->playWhenReady = false;
      return;
    }
    if (!m_->Loaded()) throw std::runtime_error(m_->error);
    if (Sounding(mixer_, *m_)) Pause(mixer_, *m_);
  }
  MediaMode Mode() const override {
    if (mixer_.Now() == Mixer::State::Absent) return MediaMode::NotOpen;
    std::lock_guard<std::mutex> lock(mixer_.musicLock);
    if (!m_->done) return m_->playWhenReady ? MediaMode::Playing : MediaMode::Stopped;
    if (!m_->Loaded()) return MediaMode::NotOpen;
    return Sounding(mixer_, *m_) ? MediaMode::Playing : MediaMode::Stopped;
  }
  void WaitUntilReady() override {
    std::unique_lock<std::mutex> lock(mixer_.musicLock);
    mixer_.musicLoaded.wait(lock, [&] { return m_->done; });
  }

 private:
  Mixer& mixer_;
  std::shared_ptr<LoadedMusic> m_;
};

}  // namespace

MediaPlayer::MediaPlayer(MediaKind kind) : kind_(kind) {}

MediaPlayer::~MediaPlayer() { device_.reset(); }

void MediaPlayer::Record(const std::string& command) {
  if (recording) commands_.push_back(command);
}

void MediaPlayer::Close() {
  Record("close");
  device_.reset();
  recordedOpen_ = false;
  recordedMode_ = MediaMode::NotOpen;
}

void MediaPlayer::SetFileName(const std::string& utf8Path) { fileName_ = utf8Path; }

void SetMediaFileReader(MediaFileReader read) { Reader().store(read); }

void MediaPlayer::Open() {
  device_.reset();
  recordedOpen_ = false;
  recordedMode_ = MediaMode::NotOpen;
  if (recording) {
    if (!LooksPlayableFile(fileName_)) {
      Record("open " + fileName_ + ": failed");
      throw std::runtime_error("音のファイル「" + fileName_ + "」を再生できません。");
    }
    Record("open " + fileName_);
    recordedOpen_ = true;
    recordedMode_ = MediaMode::Stopped;
    return;
  }
  Mixer& mixer = Mixer::Get();
  if (mixer.Now() == Mixer::State::Absent) throw NoDevice();
  std::string bytes = ReadAll(fileName_);
  const bool music = kind_ == MediaKind::Music;
  if (!(music ? LooksPlayable(bytes) : LooksLikeCue(bytes)))
    throw std::runtime_error("音のファイル「" + fileName_ + "」を再生できません。");
  mixer.Start();
  if (music)
    device_ = std::make_unique<MusicDevice>(fileName_, std::move(bytes));
  else
    device_ = std::make_unique<CueDevice>(fileName_, std::move(bytes));
}

void MediaPlayer::Command(const char* name, const char* what, MediaMode recorded,
                          void (Device::*act)()) {
  if (recording) {
    if (!recordedOpen_) {
      Record(std::string(name) + ": not open");
      throw NotOpen(what);
    }
    Record(name);
    recordedMode_ = recorded;
    return;
  }
  if (!device_) throw NotOpen(what);
  (device_.get()->*act)();
}

void MediaPlayer::Play() { Command("play", "再生", MediaMode::Playing, &Device::Play); }
void MediaPlayer::Stop() { Command("stop", "停止", MediaMode::Stopped, &Device::Stop); }

MediaMode MediaPlayer::Mode() const {
  if (recording) return recordedMode_;
  return device_ ? device_->Mode() : MediaMode::NotOpen;
}

void MediaPlayer::WaitUntilReady() {
  if (device_) device_->WaitUntilReady();
}

void MediaPlayer::RunToEnd() {
  if (recordedMode_ == MediaMode::Playing) recordedMode_ = MediaMode::Stopped;
}

void UseRecordingAudio(bool on) { recording = on; }
bool RecordingAudio() { return recording; }

bool AudioDeviceOpen() {
  Mixer& mixer = Mixer::Get();
  return mixer.Now() != Mixer::State::NotStarted && mixer.WaitTried();
}

std::string SoundFontPath() {
  static const std::string path = SoundFontCandidate();
  return path;
}

int MusicSynthesisers() { return synthesisers; }

void StartCapture() {
  std::lock_guard<std::mutex> lock(captureMutex);
  captured.clear();
  capturing = true;
}

std::vector<std::int16_t> TakeCapture() {
  std::lock_guard<std::mutex> lock(captureMutex);
  capturing = false;
  return std::move(captured);
}

int AudioRate() { return AudioDeviceOpen() ? Mixer::Get().Rate() : kRate; }

}  // namespace tk
