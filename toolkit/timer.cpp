#include "toolkit/timer.h"

#include <QTimer>

#include "toolkit/dispatch.h"

namespace tk {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms < 0 ? 0 : ms;
  if (interval_ == 0)
    timer_->stop();
  else
    timer_->start(interval_);
}

bool Timer::Running() const { return timer_->isActive(); }

int Timer::RemainingMs() const { return timer_->isActive() ? timer_->remainingTime() : -1; }

void Timer::Fire() {
  if (OnTimer) Dispatch([this] { OnTimer(this); });
}

}  // namespace tk
