/*
 * Passes each player's commands on to the back end it was built with, and gives access to the
 * shared audio device for checks. The maker that picks back ends is shared by all players and
 * guarded by makerLock. The capture functions work on the device thread's one Capture, each under
 * that capture's own lock.
 */
#include "toolkit/media_player.h"

#include <mutex>
#include <utility>

#include "toolkit/audio/device_player.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/audio/sound_files.h"

namespace tk {

namespace {

std::mutex makerLock;
// Built on first use, so it is ready whenever it is first asked for. Call it with makerLock held.
MediaBackEndMaker& Maker() {
  static MediaBackEndMaker make;
  return make;
}

std::unique_ptr<MediaBackEnd> MadeNow(MediaKind kind) {
  // The lock is held while the maker runs, so a maker must not call SetMediaBackEndMaker or build
  // a player by kind alone: std::mutex cannot be locked twice by one thread.
  std::lock_guard<std::mutex> lock(makerLock);
  if (Maker()) return Maker()(kind);
  return std::make_unique<audio::DevicePlayer>(kind);
}

}  // namespace

MediaPlayer::MediaPlayer(MediaKind kind) : MediaPlayer(kind, MadeNow(kind)) {}

MediaPlayer::MediaPlayer(MediaKind kind, std::unique_ptr<MediaBackEnd> backEnd)
    : kind_(kind), backEnd_(std::move(backEnd)) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Close() { backEnd_->Close(); }
void MediaPlayer::SetFileName(const std::string& utf8Path) { fileName_ = utf8Path; }
void MediaPlayer::Open() { backEnd_->Open(fileName_); }
void MediaPlayer::WaitUntilReady() { backEnd_->WaitUntilReady(); }
void MediaPlayer::Play() { backEnd_->Play(); }
void MediaPlayer::Stop() { backEnd_->Stop(); }
MediaMode MediaPlayer::Mode() const { return backEnd_->Mode(); }

void SetMediaBackEndMaker(MediaBackEndMaker make) {
  std::lock_guard<std::mutex> lock(makerLock);
  Maker() = std::move(make);
}

bool AudioDeviceOpen() {
  audio::DeviceThread& device = audio::DeviceThread::Get();
  // The state is tested first, so a device that was not started gives false without reaching
  // WaitTried.
  return device.Now() != audio::DeviceThread::State::NotStarted && device.WaitTried();
}

std::string SoundFontPath() { return audio::FindSoundFont(); }

int MusicSynthesisers() { return audio::DeviceThread::Get().Synthesisers(); }

void StartCapture() {
  audio::Capture& c = audio::DeviceThread::Get().Captured();
  std::lock_guard<std::mutex> lock(c.lock);
  c.samples.clear();
  c.kept.store(0);
  c.ends.clear();
  c.times.clear();
  c.on = true;
}

std::vector<std::int16_t> TakeCapture() {
  audio::Capture& c = audio::DeviceThread::Get().Captured();
  std::lock_guard<std::mutex> lock(c.lock);
  c.on = false;
  // The samples are moved out, not copied. The times stay, so CaptureTimes can still be asked
  // after this, until the next StartCapture clears them.
  return std::move(c.samples);
}

std::vector<std::pair<std::size_t, long long>> CaptureTimes() {
  audio::Capture& c = audio::DeviceThread::Get().Captured();
  std::lock_guard<std::mutex> lock(c.lock);
  return c.times;
}

int AudioRate() { return AudioDeviceOpen() ? audio::DeviceThread::Get().Rate() : 44100; }

}  // namespace tk
