#pragma once
// The audio device's thread. Started by the first real open, it loads the audio module
// (SDL2, SDL2_mixer and FluidSynth come with it), opens the device and then does every
// piece of audio work handed to it, one job at a time: cue jobs before music jobs, which
// load for longer, and between jobs, a step at a time, the rendering away of music's tails.
// No window waits for any of it. A missing or broken module, a missing library or no
// device all mean silence.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

class DeviceThread {
 public:
  enum class State { NotStarted, Opening, Open, Absent };
  enum class Lane { Cue, Music };
  // A job is given the back end, or nullptr when there is no device.
  using Job = std::function<void(BackEnd*)>;

  static DeviceThread& Get();

  void Start();  // on the first real open; later calls do nothing
  // Until LetLoad, a started thread waits before it loads the module (the window is being
  // made); anything that waits for the device lets it load.
  void HoldLoading();
  void LetLoad();
  State Now() const { return state_.load(std::memory_order_acquire); }
  // Waits until the device has been tried; true when it is open.
  bool WaitTried();
  int Rate() const { return rate_; }  // once open
  BackEnd* Loaded() const { return Now() == State::Open ? backEnd_ : nullptr; }
  // True once the program is ending: what is handed over now is dropped, and a sound let
  // go of then is past freeing.
  bool Ending() const { return ending_.load(); }
  // A sound let go of once the program is ending is kept here, never freed: the device may
  // be closing under it. The thread object is never destroyed, so what it keeps stays
  // reachable to the end of the process instead of being lost.
  void KeepPastEnd(std::unique_ptr<Sound> sound);
  void Post(Lane lane, Job job);

  Capture& Captured() { return capture_; }
  int Synthesisers() const;

  // At the end of the program: no more work is taken, what was handed over is done and the
  // device closes, waiting at most `bound` for it. True when the thread has ended; false
  // when it is stuck (opening a device that never answers, say) and is left behind, then
  // to do nothing more. Later calls give the first one's answer without waiting again.
  bool End(std::chrono::milliseconds bound);

 private:
  // Made once and never destroyed: a thread left behind at exit still finds it whole.
  DeviceThread() = default;
  ~DeviceThread() = default;
  void Run();
  BackEnd* LoadModule();

  std::mutex lock_;  // the state's changes, the queues, the setting of ending_
  std::condition_variable tried_, work_, let_;
  std::atomic<State> state_{State::NotStarted};
  std::deque<Job> cues_, music_;
  bool hold_ = false;
  std::thread thread_;
  BackEnd* backEnd_ = nullptr;  // written before the state says Open
  int rate_ = 44100;
  Capture capture_;
  std::atomic<bool> ending_{false};
  bool ended_ = false;   // the thread has finished (lock)
  std::condition_variable finished_;
  std::atomic<bool> leftBehind_{false};  // End gave up waiting: the thread is to stop at once
  std::mutex keptLock_;
  std::vector<std::unique_ptr<Sound>> keptPastEnd_;  // (keptLock_)
};

}  // namespace tk::audio
