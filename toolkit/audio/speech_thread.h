#pragma once
// The speech thread: makes voices (espeak-ng's synthesis, a recording's decoding) so that
// neither the window nor the audio device's thread waits for it. Plays come before making:
// a voice asked to play is made at once if it is not yet, then handed to the device thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tk::audio {

class VoiceMaker;

class SpeechThread {
 public:
  enum class Lane { Play, Make };
  // A job is given the speech library and decoders, or nullptr without a device or module.
  using Job = std::function<void(VoiceMaker*, const std::string& why)>;

  static SpeechThread& Get();
  void Post(Lane lane, Job job);

 private:
  SpeechThread() = default;
  ~SpeechThread() = default;
  void Run();

  std::mutex lock_;
  std::condition_variable work_;
  std::deque<Job> plays_, makes_;
  bool started_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace tk::audio
