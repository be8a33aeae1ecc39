#pragma once
// A periodic timer on the UI thread. Interval 0 stops it; a different non-zero interval
// restarts the countdown; the same interval changes nothing.

#include <memory>

#include "toolkit/object.h"

class QTimer;

namespace tk {

// While a hold lives no timer ticks: a window's creation holds them, so that an error box
// it shows, running its own event loop, lets no tick in. A tick that fell due meanwhile
// comes once the last hold has ended, from the event loop.
class TickHold {
 public:
  TickHold();
  ~TickHold();
  TickHold(const TickHold&) = delete;
  TickHold& operator=(const TickHold&) = delete;
};

class Timer : public Object {
 public:
  Timer();
  ~Timer() override;
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  bool Running() const;
  // Milliseconds until the next tick (-1 when stopped).
  int RemainingMs() const;
  Notify OnTimer;
  // Runs one tick now, as the clock would (tests drive the game this way).
  void Fire();

 private:
  friend class TickHold;
  void Due();  // the clock's tick
  std::unique_ptr<QTimer> timer_;
  int interval_ = 0;
};

}  // namespace tk
