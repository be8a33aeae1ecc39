#include "toolkit/media_player.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tk {
namespace {

// 512 frames at 44.1 kHz is under 12 ms: a cue starts about when its event comes.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;
constexpr int kChannels = 16;

bool recording = false;

// What tells one version of a file from another.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const FileStamp&) const = default;
};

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

// Frames the mixer has mixed since the device opened: the clock music positions run on.
std::atomic<std::uint64_t> mixedFrames{0};
int frameBytes = 4;

void CaptureMixed(void*, Uint8* stream, int bytes) {
  mixedFrames += std::uint64_t(bytes / frameBytes);
  std::lock_guard<std::mutex> lock(captureMutex);
  if (!capturing) return;
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  captured.insert(captured.end(), samples, samples + bytes / 2);
}

// Opens the device once for the whole run; false (and silence) when there is none.
bool EnsureDevice() {
  static bool tried = false, open = false;
  if (tried) return open;
  tried = true;
  SDL_SetMainReady();
  // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game
  // could no longer be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MID);
  if (std::string font = SoundFontPath(); !font.empty()) Mix_SetSoundFonts(font.c_str());
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
    frameBytes = std::max(1, channels * int(SDL_AUDIO_BITSIZE(format) / 8));
  Mix_SetPostMix(CaptureMixed, nullptr);
  open = true;
  return open;
}

std::string ReadPlainly(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("音のファイル「" + path + "」を開けません。");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Music is read on a loading thread while a window may set the reader: hence atomic.
std::atomic<MediaFileReader>& Reader() {
  static std::atomic<MediaFileReader> read{ReadPlainly};
  return read;
}

std::string ReadAll(const std::string& path) { return Reader().load()(path); }

std::uint32_t Le32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// The MIDI data of a RIFF RMID file; any other file as it is.
std::string Unwrapped(std::string bytes, const std::string& path) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "RMID") != 0)
    return bytes;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = Le32(bytes, at + 4);
    if (size > bytes.size() - at - 8) break;
    if (bytes.compare(at, 4, "data") == 0) return bytes.substr(at + 8, size);
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("音楽ファイル「" + path + "」に MIDI のデータがありません。");
}

std::uint32_t Be(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(b[at + i]);
  return v;
}

std::uint32_t VariableLength(const std::string& b, std::size_t& at, std::size_t end) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4 && at < end; ++i) {
    std::uint8_t c = std::uint8_t(b[at++]);
    v = v << 7 | (c & 0x7f);
    if (c < 0x80) break;
  }
  return v;
}

// Seconds from the start of a Standard MIDI File to its last end of track, by its tempo
// map; 0 when the file does not say (SMPTE timing, or not MIDI at all).
double MidiSeconds(const std::string& b) {
  if (b.size() < 14 || b.compare(0, 4, "MThd") != 0) return 0;
  const std::uint32_t division = Be(b, 12, 2), tracks = Be(b, 10, 2);
  if (division == 0 || (division & 0x8000) != 0) return 0;
  std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds a quarter note
  std::uint32_t end_tick = 0;
  std::size_t at = 8 + Be(b, 4, 4);
  for (std::uint32_t t = 0; t < tracks && at + 8 <= b.size() && b.compare(at, 4, "MTrk") == 0; ++t) {
    const std::size_t end = std::min<std::size_t>(b.size(), at + 8 + Be(b, at + 4, 4));
    std::size_t p = at + 8;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (p < end) {
      tick += VariableLength(b, p, end);
      if (p >= end) break;
      const std::uint8_t status = std::uint8_t(b[p]);
      if (status == 0xff && p + 2 <= end) {
        const std::uint8_t type = std::uint8_t(b[p + 1]);
        p += 2;
        const std::uint32_t length = VariableLength(b, p, end);
        if (type == 0x51 && length == 3 && p + 3 <= end) tempo[tick] = Be(b, p, 3);
        if (type == 0x2f) end_tick = std::max(end_tick, tick);
        p += length;
      } else if (status == 0xf0 || status == 0xf7) {
        ++p;
        p += VariableLength(b, p, end);
      } else {
        if (status & 0x80) {
          running = status;
          ++p;
        }
        if (running == 0) return 0;
        p += (running & 0xf0) == 0xc0 || (running & 0xf0) == 0xd0 ? 1 : 2;
      }
    }
    at = end;
  }
  double seconds = 0, per_quarter = 500000;
  std::uint32_t last = 0;
  for (auto [tick, microseconds] : tempo) {
    if (tick >= end_tick) break;
    seconds += (tick - last) * per_quarter / division / 1e6;
    last = tick;
    per_quarter = microseconds;
  }
  return seconds + (end_tick - last) * per_quarter / division / 1e6;
}

std::runtime_error NotOpen(const char* what) {
  return std::runtime_error(std::string("音のプレーヤーが開かれていないので") + what +
                            "できません。");
}

std::runtime_error CannotOpen(const std::string& path) {
  return std::runtime_error("音のファイル「" + path + "」を再生できません（" + SDL_GetError() +
                            "）。");
}

// A readable wave, RMID or MIDI file: what music must be to be opened, and what the
// recording back end opens.
bool LooksPlayable(const std::string& path) {
  std::string h;
  try {
    h = ReadAll(path).substr(0, 12);
  } catch (const std::exception&) {
    return false;
  }
  if (h.size() < 12) return false;
  return h.compare(0, 4, "MThd") == 0 ||
         (h.compare(0, 4, "RIFF") == 0 && (h.compare(8, 4, "WAVE") == 0 || h.compare(8, 4, "RMID") == 0));
}

}  // namespace

class MediaPlayer::Device {
 public:
  virtual ~Device() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual MediaMode Mode() const = 0;
  virtual void WaitUntilReady() {}
};

namespace {

// Waves converted to the device's format, by their file's bytes. The game reopens a cue
// each time it changes a slot's sound (the results screen, every match); converting the
// same bytes again costs a millisecond or more of resampling on the main thread. A chunk
// is freed once no player holds it and it has fallen out of the few kept.
class ConvertedWaves {
 public:
  std::shared_ptr<Mix_Chunk> Get(const std::string& bytes, const std::string& path) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->first == bytes) {
        std::rotate(kept_.begin(), it, it + 1);  // the most recent first
        return kept_.front().second;
      }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) throw CannotOpen(path);
    std::shared_ptr<Mix_Chunk> shared(chunk, Mix_FreeChunk);
    kept_.insert(kept_.begin(), {bytes, shared});
    if (kept_.size() > kKept) kept_.pop_back();
    return shared;
  }

 private:
  static constexpr std::size_t kKept = 8;  // the game's six cue files, and a spare or two
  std::vector<std::pair<std::string, std::shared_ptr<Mix_Chunk>>> kept_;
};

ConvertedWaves& Converted() {
  static ConvertedWaves waves;
  return waves;
}

// A wave file on a mixer channel of its own.
class CueDevice : public MediaPlayer::Device {
 public:
  explicit CueDevice(const std::string& path) {
    for (channel_ = 0; channel_ < kChannels && Taken()[channel_]; ++channel_) {
    }
    if (channel_ == kChannels) throw std::runtime_error("音のチャンネルが足りません。");
    chunk_ = Converted().Get(ReadAll(path), path);
    Taken()[channel_] = true;
  }
  ~CueDevice() override {
    // Only this channel stops: another player may be sounding the same chunk.
    Mix_HaltChannel(channel_);
    Taken()[channel_] = false;
  }
  void Play() override {
    if (paused_) {
      Mix_Resume(channel_);
      paused_ = false;
    } else if (Mix_Playing(channel_) == 0 && Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) {
      throw std::runtime_error(std::string("音を鳴らせません（") + SDL_GetError() + "）。");
    }
  }
  void Stop() override {
    if (paused_ || Mix_Playing(channel_) == 0) return;
    Mix_Pause(channel_);
    paused_ = true;
  }
  MediaMode Mode() const override {
    return !paused_ && Mix_Playing(channel_) != 0 ? MediaMode::Playing : MediaMode::Stopped;
  }

 private:
  static std::array<bool, kChannels>& Taken() {
    static std::array<bool, kChannels> taken{};
    return taken;
  }
  std::shared_ptr<Mix_Chunk> chunk_;
  int channel_ = 0;
  bool paused_ = false;
};

// Music is loaded in the background: SDL_mixer gives every MIDI piece a synthesiser of its
// own and loads the soundfont into it, which takes tens of milliseconds. A play given
// before the piece is ready starts as soon as it is. All music state is guarded by one
// lock, which the audio thread never takes.
std::mutex musicLock;

struct LoadedMusic {
  std::string path;
  FileStamp stamp;
  bool done = false;       // the load has finished, well or not
  Mix_Music* music = nullptr;
  std::string error;       // why it failed
  bool playWhenReady = false;
  bool paused = false;     // stopped part-way, or ready at the beginning
  bool held = true;        // a player has it open
  // Where it is, in mixed frames. A MIDI piece ends at its last end of track, even when
  // the synthesiser would go on rendering release tails for a while: so it loops on time.
  std::uint64_t length = 0;  // 0: the decoder says when it ends
  std::uint64_t played = 0, mark = 0;
  std::string bytes;       // the music may read from it while it plays
  ~LoadedMusic() {
    if (music != nullptr) Mix_FreeMusic(music);
  }
};

LoadedMusic* onStream = nullptr;  // whose music the mixer's one stream holds

// The mixer's device, for holding its callback off while a piece is put on the stream.
SDL_AudioDeviceID MixerDevice() {
  static const SDL_AudioDeviceID id = [] {
    for (SDL_AudioDeviceID d = 1; d < 32; ++d)
      if (SDL_GetAudioDeviceStatus(d) == SDL_AUDIO_PLAYING) return d;
    return SDL_AudioDeviceID(0);
  }();
  return id;
}

// Puts the piece on the stream paused at its beginning, so that the first play is only a
// resume. The callback is held off meanwhile, so not a sample of it sounds. musicLock held.
void PutOnStream(LoadedMusic& m) {
  SDL_AudioDeviceID device = MixerDevice();
  if (device != 0) SDL_LockAudioDevice(device);
  if (Mix_PlayMusic(m.music, 0) == 0) {
    Mix_PauseMusic();
    onStream = &m;
    m.paused = true;
    m.played = 0;
  }
  if (device != 0) SDL_UnlockAudioDevice(device);
}

void StartOnStream(LoadedMusic& m) {
  if (Mix_PlayMusic(m.music, 0) != 0)
    throw std::runtime_error(std::string("音楽を鳴らせません（") + SDL_GetError() + "）。");
  onStream = &m;
  m.paused = false;
  m.played = 0;
  m.mark = mixedFrames;
}

void Resume(LoadedMusic& m) {
  Mix_ResumeMusic();
  m.paused = false;
  m.mark = mixedFrames;
}

void Pause(LoadedMusic& m) {
  Mix_PauseMusic();
  m.paused = true;
  m.played += mixedFrames - m.mark;
}

// On the stream and sounding (musicLock held).
bool Sounding(const LoadedMusic& m) {
  if (onStream != &m || m.paused || Mix_PlayingMusic() == 0) return false;
  return m.length == 0 || m.played + (mixedFrames - m.mark) < m.length;
}

void LoadInto(LoadedMusic* m) {
  Mix_Music* music = nullptr;
  std::string error, bytes;
  try {
    bytes = Unwrapped(ReadAll(m->path), m->path);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    music = source == nullptr ? nullptr : Mix_LoadMUS_RW(source, 1);
    if (music == nullptr) error = CannotOpen(m->path).what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::lock_guard<std::mutex> lock(musicLock);
  m->length = std::uint64_t(MidiSeconds(bytes) * AudioRate());
  m->bytes = std::move(bytes);
  m->music = music;
  m->error = error;
  m->done = true;
  if (music == nullptr) return;
  if (m->playWhenReady) {
    m->playWhenReady = false;
    try {
      StartOnStream(*m);
    } catch (...) {
    }
  } else if (m->held && (onStream == nullptr || onStream->paused || Mix_PlayingMusic() == 0)) {
    PutOnStream(*m);
  }
}

void Load(std::shared_ptr<LoadedMusic> m) {
  LoadInto(m.get());
  SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
}

// The loaders still running, joined before the program ends.
class Loaders {
 public:
  ~Loaders() { JoinFinished(true); }
  void Start(std::shared_ptr<LoadedMusic> m) {
    JoinFinished(false);
    threads_.push_back({m, std::thread(Load, m)});
  }
  void WaitFor(const LoadedMusic* m) {
    for (auto& [music, thread] : threads_)
      if (music.get() == m && thread.joinable()) thread.join();
  }

 private:
  void JoinFinished(bool all) {
    for (auto it = threads_.begin(); it != threads_.end();) {
      bool done;
      {
        std::lock_guard<std::mutex> lock(musicLock);
        done = it->first->done;
      }
      if (done || all) {
        if (it->second.joinable()) it->second.join();
        it = threads_.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::vector<std::pair<std::shared_ptr<LoadedMusic>, std::thread>> threads_;
};

Loaders& MusicLoaders() {
  static Loaders loaders;
  return loaders;
}

// The piece last closed, kept so that reopening the same file (the settings reload the
// music right after start-up) costs no second load.
std::shared_ptr<LoadedMusic>& LastClosed() {
  static std::shared_ptr<LoadedMusic> last;
  return last;
}

FileStamp StampOf(const std::string& path) {
  std::error_code error;
  FileStamp s;
  s.size = std::filesystem::file_size(path, error);
  s.time = std::filesystem::last_write_time(path, error);
  return s;
}

// MIDI or wave music on the mixer's one music stream.
class MusicDevice : public MediaPlayer::Device {
 public:
  explicit MusicDevice(const std::string& path) {
    if (!LooksPlayable(path))
      throw std::runtime_error("音楽ファイル「" + path + "」を再生できません。");
    const FileStamp stamp = StampOf(path);
    {
      std::lock_guard<std::mutex> lock(musicLock);
      std::shared_ptr<LoadedMusic>& last = LastClosed();
      if (last && last->path == path && last->stamp == stamp && (!last->done || last->music)) {
        m_ = std::move(last);
        m_->held = true;
        if (m_->done && onStream == nullptr) PutOnStream(*m_);
        return;
      }
      last.reset();
    }
    m_ = std::make_shared<LoadedMusic>();
    m_->path = path;
    m_->stamp = stamp;
    MusicLoaders().Start(m_);  // takes musicLock itself
  }
  ~MusicDevice() override {
    std::lock_guard<std::mutex> lock(musicLock);
    m_->playWhenReady = false;
    m_->paused = false;
    m_->held = false;
    if (onStream == m_.get()) {
      Mix_HaltMusic();
      onStream = nullptr;
    }
    LastClosed() = std::move(m_);
  }
  void Play() override {
    std::lock_guard<std::mutex> lock(musicLock);
    if (!m_->done) {
      m_->playWhenReady = true;
      return;
    }
    if (m_->music == nullptr) throw std::runtime_error(m_->error);
    if (onStream == m_.get() && m_->paused)
      Resume(*m_);
    else if (!Sounding(*m_))
      StartOnStream(*m_);
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(musicLock);
    if (!m_->done) {
      m_->playWhenReady = false;
      return;
    }
    if (m_->music == nullptr) throw std::runtime_error(m_->error);
    if (Sounding(*m_)) Pause(*m_);
  }
  MediaMode Mode() const override {
    std::lock_guard<std::mutex> lock(musicLock);
    if (!m_->done) return m_->playWhenReady ? MediaMode::Playing : MediaMode::Stopped;
    if (m_->music == nullptr) return MediaMode::NotOpen;
    return Sounding(*m_) ? MediaMode::Playing : MediaMode::Stopped;
  }
  void WaitUntilReady() override { MusicLoaders().WaitFor(m_.get()); }

 private:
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
    if (!LooksPlayable(fileName_)) {
      Record("open " + fileName_ + ": failed");
      throw std::runtime_error("音のファイル「" + fileName_ + "」を再生できません。");
    }
    Record("open " + fileName_);
    recordedOpen_ = true;
    recordedMode_ = MediaMode::Stopped;
    return;
  }
  if (!EnsureDevice()) throw std::runtime_error("音を鳴らす装置がありません。");
  if (kind_ == MediaKind::Music)
    device_ = std::make_unique<MusicDevice>(fileName_);
  else
    device_ = std::make_unique<CueDevice>(fileName_);
}

void MediaPlayer::Play() {
  if (recording) {
    if (!recordedOpen_) {
      Record("play: not open");
      throw NotOpen("再生");
    }
    Record("play");
    recordedMode_ = MediaMode::Playing;
    return;
  }
  if (!device_) throw NotOpen("再生");
  device_->Play();
}

void MediaPlayer::Stop() {
  if (recording) {
    if (!recordedOpen_) {
      Record("stop: not open");
      throw NotOpen("停止");
    }
    Record("stop");
    recordedMode_ = MediaMode::Stopped;
    return;
  }
  if (!device_) throw NotOpen("停止");
  device_->Stop();
}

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
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return SDL_WasInit(SDL_INIT_AUDIO) != 0 && Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

std::string SoundFontPath() {
  static const std::string path = SoundFontCandidate();
  return path;
}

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

int AudioRate() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0 ? frequency : kRate;
}

}  // namespace tk
