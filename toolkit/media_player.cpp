#include "toolkit/media_player.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace tk {
namespace {

// 512 frames at 44.1 kHz is under 12 ms: a cue starts about when its event comes.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;
constexpr int kChannels = 16;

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
                           "/usr/share/soundfonts/default.sf2"})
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

// Opens the device once for the whole run; false (and silence) when there is none.
bool EnsureDevice() {
  static bool tried = false, open = false;
  if (tried) return open;
  tried = true;
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MID);
  if (std::string font = SoundFontPath(); !font.empty()) Mix_SetSoundFonts(font.c_str());
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(CaptureMixed, nullptr);
  open = true;
  return open;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("音のファイル「" + path + "」を開けません。");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

std::runtime_error NotOpen(const char* what) {
  return std::runtime_error(std::string("音のプレーヤーが開かれていないので") + what +
                            "できません。");
}

std::runtime_error CannotOpen(const std::string& path) {
  return std::runtime_error("音のファイル「" + path + "」を再生できません（" + SDL_GetError() +
                            "）。");
}

// What the recording back end accepts: a readable wave, RMID or MIDI file.
bool LooksPlayable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  std::string h(head, sizeof head);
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
};

namespace {

// A wave file on a mixer channel of its own.
class CueDevice : public MediaPlayer::Device {
 public:
  explicit CueDevice(const std::string& path) {
    for (channel_ = 0; channel_ < kChannels && Taken()[channel_]; ++channel_) {
    }
    if (channel_ == kChannels) throw std::runtime_error("音のチャンネルが足りません。");
    chunk_ = Mix_LoadWAV(path.c_str());
    if (chunk_ == nullptr) throw CannotOpen(path);
    Taken()[channel_] = true;
  }
  ~CueDevice() override {
    Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
    Taken()[channel_] = false;
  }
  void Play() override {
    if (paused_) {
      Mix_Resume(channel_);
      paused_ = false;
    } else if (Mix_Playing(channel_) == 0 && Mix_PlayChannel(channel_, chunk_, 0) < 0) {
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
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = 0;
  bool paused_ = false;
};

// MIDI or wave music on the mixer's one music stream.
class MusicDevice : public MediaPlayer::Device {
 public:
  explicit MusicDevice(const std::string& path) : bytes_(Unwrapped(ReadAll(path), path)) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
    music_ = source == nullptr ? nullptr : Mix_LoadMUS_RW(source, 1);
    if (music_ == nullptr) throw CannotOpen(path);
  }
  ~MusicDevice() override {
    if (onStream == this) {
      Mix_HaltMusic();
      onStream = nullptr;
    }
    Mix_FreeMusic(music_);
  }
  void Play() override {
    if (onStream == this && paused_) {
      Mix_ResumeMusic();
      paused_ = false;
      return;
    }
    if (onStream == this && Mix_PlayingMusic() != 0) return;
    paused_ = false;
    if (Mix_PlayMusic(music_, 0) != 0)
      throw std::runtime_error(std::string("音楽を鳴らせません（") + SDL_GetError() + "）。");
    onStream = this;
  }
  void Stop() override {
    if (onStream != this || paused_ || Mix_PlayingMusic() == 0) return;
    Mix_PauseMusic();
    paused_ = true;
  }
  MediaMode Mode() const override {
    return onStream == this && !paused_ && Mix_PlayingMusic() != 0 ? MediaMode::Playing
                                                                    : MediaMode::Stopped;
  }

 private:
  static inline MusicDevice* onStream = nullptr;  // whose music the mixer holds
  std::string bytes_;  // the music may read from it while it plays
  Mix_Music* music_ = nullptr;
  bool paused_ = false;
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
