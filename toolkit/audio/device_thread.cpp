#include "toolkit/audio/device_thread.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "toolkit/audio/module_digest.h"
#include "toolkit/audio/module_file.h"
#include "toolkit/audio/module_path.h"
#include "toolkit/translation.h"

namespace tk::audio {

namespace {

constexpr std::chrono::seconds kEndBound{1};

// A program that ends without tk::Application (a test, a check) ends the thread here. It is
// registered again once the module is loaded, so that it runs before the module's own
// objects are destroyed, which are registered while it loads.
void EndAtExit() { DeviceThread::Get().End(kEndBound); }

// Why the game is silent, on the terminal: the file is there but is not the game's own.
void TellRefused(const std::string& path) {
  std::fprintf(stderr, "%s\n",
               FillIn(Tr("Sound", "音声モジュール「%1」は、このゲームと一緒に作られたものではない"
                                  "（壊れているか、別の版のもの）ため読み込みません。音なしで続けます。"),
                      {path})
                   .c_str());
}

// Whether the path still names the file open as `fd`.
bool StillNames(const std::string& path, int fd) {
  struct stat named {}, opened {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

}  // namespace

DeviceThread& DeviceThread::Get() {
  static DeviceThread* const thread = new DeviceThread;
  return *thread;
}

void DeviceThread::Start() {
  std::lock_guard<std::mutex> lock(lock_);
  if (state_ != State::NotStarted) return;
  state_ = State::Opening;
  std::atexit(EndAtExit);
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

void DeviceThread::KeepPastEnd(std::unique_ptr<Sound> sound) {
  if (!sound) return;
  std::lock_guard<std::mutex> held(keptLock_);
  keptPastEnd_.push_back(std::move(sound));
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

// The module is never unloaded: what it made lives until the device closes at exit. Its
// digest is read from the file as it is open, and the file is loaded by its name (which a
// sanitizer's report names its frames by) only while the name is still that file's.
BackEnd* DeviceThread::LoadModule() {
  std::error_code error;
  for (const std::string& path : ModuleCandidates()) {
    if (!std::filesystem::is_regular_file(path, error)) continue;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (LoadedImageDigest(fd) != kBuiltModuleDigest || !StillNames(path, fd)) {
      ::close(fd);  // damaged, cut short, foreign, or replaced as it was read
      TellRefused(path);
      return nullptr;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    if (module == nullptr) return nullptr;  // a library it needs is missing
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
  if (backEnd != nullptr && !ending_) std::atexit(EndAtExit);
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
    // Left behind, the program's objects (and the module's) may be going: touch nothing.
    if (leftBehind_) return;
    if (job)
      job(backEnd_);
    else
      quieting = backEnd_ != nullptr && backEnd_->QuietenSome();
  }
  if (backEnd != nullptr && !leftBehind_) backEnd->CloseDevice();
  {
    std::lock_guard<std::mutex> lock(lock_);
    ended_ = true;
  }
  finished_.notify_all();
}

bool DeviceThread::End(std::chrono::milliseconds bound) {
  std::unique_lock<std::mutex> lock(lock_);
  ending_ = true;
  work_.notify_all();
  let_.notify_all();
  if (!thread_.joinable()) return ended_ || state_ == State::NotStarted;
  if (!finished_.wait_for(lock, bound, [&] { return ended_; })) {
    leftBehind_ = true;
    thread_.detach();
    return false;
  }
  lock.unlock();
  thread_.join();
  return true;
}

}  // namespace tk::audio
