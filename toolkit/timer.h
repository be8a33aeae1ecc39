#pragma once
// A periodic timer on the UI thread. Interval 0 stops it; a different non-zero interval
// restarts the countdown; the same interval changes nothing.

#include <memory>

#include "toolkit/object.h"

class QTimer;

namespace tk {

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
  std::unique_ptr<QTimer> timer_;
  int interval_ = 0;
};

}  // namespace tk
