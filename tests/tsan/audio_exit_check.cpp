// The end of a program while the audio device's thread still has work: music opened just
// before the end, its job queued behind a slow one, must not read what the program has
// already destroyed ("queued"), and a thread stuck in a job must hold the end up for about
// a second at most ("stuck"). Run under ThreadSanitizer, which reports what the thread
// touches too late; the stuck case is bounded by its test's timeout.
// Usage: audio_exit_check queued|stuck <sound folder>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "toolkit/audio/device_thread.h"
#include "toolkit/media_player.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: audio_exit_check queued|stuck <sound folder>\n");
    return 2;
  }
  const std::string how = argv[1];
  const std::filesystem::path folder = std::filesystem::u8path(argv[2]);
  using tk::audio::DeviceThread;
  static tk::MediaPlayer cue(tk::MediaKind::Cue);  // made first, so destroyed last
  cue.SetFileName((folder / "koma.wav").string());
  cue.Open();
  if (!tk::AudioDeviceOpen()) {
    std::fprintf(stderr, "no audio device\n");
    return 1;
  }
  DeviceThread::Get().Post(DeviceThread::Lane::Cue, [how](tk::audio::BackEnd*) {
    if (how == "stuck")
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  // Its job waits behind the slow one until the program is ending.
  static tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName((folder / "こんぺいとう.rmi").string());
  music.Open();
  std::printf("ending with the music queued%s\n", how == "stuck" ? " behind a stuck job" : "");
  return 0;
}
