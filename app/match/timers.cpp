// The timers of the main window.
#include "app/match/timers.h"

#include "app/common/build.h"
#include "app/main.h"

void CreateTimers(TZashiki& z) {
  z.timers.TimerP = z.Own<tk::Timer>();
  z.timers.TimerP->OnTimer = On(z.timers, &MatchTimers::TimerPTimer);
  z.timers.TimerBmp = z.Own<tk::Timer>();
  z.timers.TimerBmp->SetInterval(400);  // kept for its period; it has no action
}
