#include "toolkit/audio/device_thread.h"

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "toolkit/audio/module_path.h"

namespace tk::audio {

DeviceThread& DeviceThread::Get() {
  static DeviceThread thread;
  return thread;
}

void DeviceThread::Start() {
  std::lock_guard<std::mutex> lock(lock_);
  if (state_ != State::NotStarted) return;
  state_ = State::Opening;
  thread_ = std::thread(&DeviceThread::Run, this);
}

void DeviceThread::HoldLoading() {
  std::lock_guard<std::mutex> lock(lock_);
  hold_ = true;
}

void DeviceThread::LetLoad() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    hold_ = false;
  }
  let_.notify_all();
}

bool DeviceThread::WaitTried() {
  LetLoad();
  std::unique_lock<std::mutex> lock(lock_);
  tried_.wait(lock, [&] { return Now() != State::Opening; });
  return Now() == State::Open;
}

void DeviceThread::Post(Lane lane, Job job) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (ending_) return;
    (lane == Lane::Cue ? cues_ : music_).push_back(std::move(job));
  }
  work_.notify_one();
}

int DeviceThread::Synthesisers() const {
  return Now() == State::Open ? backEnd_->Synthesisers() : 0;
}

// The module is never unloaded: what it made lives until the device closes at exit.
BackEnd* DeviceThread::LoadModule() {
  std::error_code error;
  for (const std::string& path : ModuleCandidates()) {
    if (!std::filesystem::is_regular_file(path, error)) continue;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;  // broken, or a library it needs is missing
    auto entry = reinterpret_cast<BackEndEntry>(dlsym(module, kBackEndEntry));
    return entry == nullptr ? nullptr : entry(kBackEndVersion);
  }
  return nullptr;
}

void DeviceThread::Run() {
  bool quitting = false;
  {
    // Loaded at the latest a moment after the first open, should no window be shown.
    std::unique_lock<std::mutex> lock(lock_);
    let_.wait_for(lock, std::chrono::seconds(2), [&] { return !hold_ || ending_; });
    quitting = ending_;
  }
  BackEnd* backEnd = quitting ? nullptr : LoadModule();
  const bool open = backEnd != nullptr && backEnd->OpenDevice(capture_, rate_);
  {
    std::lock_guard<std::mutex> lock(lock_);
    backEnd_ = open ? backEnd : nullptr;
    state_.store(open ? State::Open : State::Absent, std::memory_order_release);
  }
  tried_.notify_all();
  bool quieting = false;  // music's tails may still be rendering away
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(lock_);
      work_.wait(lock, [&] { return ending_ || quieting || !cues_.empty() || !music_.empty(); });
      if (!cues_.empty() || !music_.empty()) {
        std::deque<Job>& queue = cues_.empty() ? music_ : cues_;
        quieting = quieting || &queue == &music_;
        job = std::move(queue.front());
        queue.pop_front();
      } else if (ending_) {
        break;
      }
    }
    if (job)
      job(backEnd_);
    else
      quieting = backEnd_ != nullptr && backEnd_->QuietenSome();
  }
  if (backEnd != nullptr) backEnd->CloseDevice();
}

// At exit: what was handed over is done, then the device closes.
DeviceThread::~DeviceThread() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    ending_ = true;
  }
  work_.notify_all();
  let_.notify_all();
  if (thread_.joinable()) thread_.join();
}

}  // namespace tk::audio
