/*
 * Passes the ticks of a QTimer on to OnTimer, but puts them off while a TickHold lives. The
 * clock's tick either fires or enters its timer in a shared set, which the last hold to end
 * empties, queueing one tick for each timer still running. A direct call of Fire ignores holds.
 */
#include "toolkit/timer.h"

#include <QMetaObject>
#include <QTimer>
#include <set>
#include <utility>

#include "toolkit/dispatch.h"

namespace tk {

namespace {
int holds = 0;
std::set<Timer*>& HeldTicks() {
  static std::set<Timer*> held;
  return held;
}
}  // namespace

TickHold::TickHold() { ++holds; }

TickHold::~TickHold() {
  if (--holds > 0) return;
  std::set<Timer*> due = std::exchange(HeldTicks(), {});
  for (Timer* t : due) {
    if (!t->Running()) continue;  // stopped meanwhile: its tick is void
    // Queued on the timer's own object, so a timer gone before it comes takes it along.
    QMetaObject::invokeMethod(t->timer_.get(), [t] { t->Fire(); }, Qt::QueuedConnection);
  }
}

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Due(); });
}

// Otherwise the last hold to end would follow a dangling pointer.
Timer::~Timer() { HeldTicks().erase(this); }

void Timer::Due() {
  if (holds > 0) {
    // Being a set, it merges several ticks of one timer into one.
    HeldTicks().insert(this);
    return;
  }
  Fire();
}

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
