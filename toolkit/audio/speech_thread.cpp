#include "toolkit/audio/speech_thread.h"

#include <cstdlib>
#include <utility>

#include "toolkit/audio/back_end.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/audio/module_message.h"
#include "toolkit/translation.h"

namespace tk::audio {

namespace {

// At the end of the program the thread finishes the job it is on and stops; what is
// queued is dropped (nothing waits for a voice at exit).
void EndAtExit() {
  SpeechThread& t = SpeechThread::Get();
  t.Post(SpeechThread::Lane::Play, nullptr);
}

}  // namespace

SpeechThread& SpeechThread::Get() {
  static SpeechThread* const thread = new SpeechThread;  // never destroyed, as the device's
  return *thread;
}

void SpeechThread::Post(Lane lane, Job job) {
  {
    std::lock_guard<std::mutex> held(lock_);
    if (ending_) return;
    if (!job) {
      ending_ = true;
    } else {
      (lane == Lane::Play ? plays_ : makes_).push_back(std::move(job));
      if (!started_) {
        started_ = true;
        std::atexit(EndAtExit);
        thread_ = std::thread(&SpeechThread::Run, this);
        thread_.detach();
      }
    }
  }
  work_.notify_one();
}

void SpeechThread::Run() {
  DeviceThread& device = DeviceThread::Get();
  device.Start();
  VoiceMaker* maker = nullptr;
  std::string why = Tr("Sound", "音の装置がないので読み上げられません。");
  if (device.WaitTried()) {
    maker = device.Loaded()->Voices(why);
    why = TellModuleMessage(why);
  }
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> held(lock_);
      work_.wait(held, [&] { return ending_ || !plays_.empty() || !makes_.empty(); });
      if (ending_) return;
      std::deque<Job>& queue = plays_.empty() ? makes_ : plays_;
      job = std::move(queue.front());
      queue.pop_front();
    }
    job(maker, why);
  }
}

}  // namespace tk::audio
