#include "toolkit/audio/device_player.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "toolkit/audio/back_end.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/audio/sound_files.h"
#include "toolkit/midi_file.h"

namespace tk::audio {

// One open file: the window's player and the device thread's jobs share it.
struct OnDevice {
  std::shared_ptr<Progress> progress = std::make_shared<Progress>();
  std::unique_ptr<Sound> sound;  // the device thread's
  std::atomic<bool> failed{false};
  std::string error;  // why, written before `failed`
  std::mutex lock;
  std::condition_variable readied;
  bool ready = false;  // the device has taken the file, or could not (lock)

  void Done(std::unique_ptr<Sound> made, const std::string& why) {
    sound = std::move(made);
    if (!sound) {
      error = why;
      failed.store(true, std::memory_order_release);
    }
    std::lock_guard<std::mutex> held(lock);
    ready = true;
    readied.notify_all();
  }
  ~OnDevice() {
    // Let go of off the device thread only at exit, when the device may be closing.
    if (sound && DeviceThread::Get().Ending()) DeviceThread::Get().KeepPastEnd(std::move(sound));
  }
};

namespace {

DeviceThread::Lane LaneOf(MediaKind kind) {
  return kind == MediaKind::Cue ? DeviceThread::Lane::Cue : DeviceThread::Lane::Music;
}

}  // namespace

DevicePlayer::~DevicePlayer() { Close(); }

void DevicePlayer::Open(const std::string& path) {
  Close();
  DeviceThread& device = DeviceThread::Get();
  if (device.Now() == DeviceThread::State::Absent) throw NoDevice();
  std::string bytes = ReadSoundFile(path);
  const bool music = kind_ == MediaKind::Music;
  if (!(music ? LooksLikeMusic(bytes) : LooksLikeCue(bytes))) throw Unplayable(path);
  auto open = std::make_shared<OnDevice>();
  if (music) {
    auto file = std::make_shared<MusicFile>();
    file->path = path;
    if (IsRmid(bytes) || bytes.compare(0, 4, "MThd") == 0) {
      if (FindSoundFont().empty())
        throw std::runtime_error("MIDI の音色ファイルがないので「" + path + "」を再生できません。");
      file->tune = ParseMidi(Unwrapped(bytes, path));
      if (!file->tune) throw std::runtime_error("音楽ファイル「" + path + "」が壊れています。");
    }
    file->bytes = std::move(bytes);
    device.Start();
    // The job carries its soundfont's path: at exit it may still run after the program's
    // own objects are gone.
    device.Post(DeviceThread::Lane::Music, [open, file = std::shared_ptr<const MusicFile>(file),
                                            soundFont = FindSoundFont()](BackEnd* b) {
      std::string error = NoDevice().what();
      open->Done(b ? b->OpenMusic(file, soundFont, open->progress, error) : nullptr, error);
    });
  } else {
    device.Start();
    device.Post(DeviceThread::Lane::Cue, [open, path, bytes = std::move(bytes)](BackEnd* b) {
      std::string error = NoDevice().what();
      open->Done(b ? b->OpenCue(path, bytes, open->progress, error) : nullptr, error);
    });
  }
  open_ = std::move(open);
  plays_ = 0;
  playing_ = false;
}

void DevicePlayer::Close() {
  if (!open_) return;
  // The sound is let go of on the device thread, in order after the player's commands.
  DeviceThread::Get().Post(LaneOf(kind_), [open = std::move(open_)](BackEnd*) { open->sound.reset(); });
  open_.reset();
  playing_ = false;
}

void DevicePlayer::Check(const char* what) const {
  if (!open_) throw NotOpen(what);
  if (open_->failed.load(std::memory_order_acquire)) throw std::runtime_error(open_->error);
}

void DevicePlayer::Play() {
  Check("再生");
  const unsigned play = ++plays_;
  playing_ = true;
  DeviceThread::Get().Post(LaneOf(kind_), [open = open_, play](BackEnd*) {
    if (open->sound) open->sound->Play(play);
  });
}

void DevicePlayer::Stop() {
  Check("停止");
  playing_ = false;
  DeviceThread::Get().Post(LaneOf(kind_), [open = open_](BackEnd*) {
    if (open->sound) open->sound->Stop();
  });
}

MediaMode DevicePlayer::Mode() const {
  if (!open_ || DeviceThread::Get().Now() == DeviceThread::State::Absent ||
      open_->failed.load(std::memory_order_acquire))
    return MediaMode::NotOpen;
  return playing_ && open_->progress->ended.load() < plays_ ? MediaMode::Playing : MediaMode::Stopped;
}

void DevicePlayer::MarkEndsInCapture() const {
  DeviceThread::Get().Captured().Watch(open_ ? open_->progress.get() : nullptr);
}

void DevicePlayer::WaitUntilReady() {
  if (!open_) return;
  DeviceThread::Get().LetLoad();
  std::unique_lock<std::mutex> lock(open_->lock);
  open_->readied.wait(lock, [&] { return open_->ready; });
}

}  // namespace tk::audio
