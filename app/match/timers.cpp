// The timers of the main window.
#include "app/match/timers.h"

#include "app/common/build.h"

void MatchTimers::Create() {
  TimerP = p_.form.Own<tk::Timer>();
  TimerP->OnTimer = On(*this, &MatchTimers::TimerPTimer);
  TimerBmp = p_.form.Own<tk::Timer>();
  TimerBmp->SetInterval(400);  // kept for its period; it has no action
}
