// The timers of the main window.
#include "app/match/timers.h"

#include "app/common/build.h"
#include "app/main.h"

void CreateTimers(TZashiki& z) {
  z.TimerP = z.Own<tk::Timer>();
  z.TimerP->OnTimer = On(z, &TZashiki::TimerPTimer);
  z.TimerBmp = z.Own<tk::Timer>();
  z.TimerBmp->SetInterval(400);  // kept for its period; it has no action
}
