// The sound procedures the other subsystems call.
#include "app/main.h"

void TZashiki::song1() { ++SoundRequests[1]; }
void TZashiki::song2() { ++SoundRequests[2]; }
void TZashiki::song3() { ++SoundRequests[3]; }
void TZashiki::song4() { ++SoundRequests[4]; }
void TZashiki::oto1(int) { ++SoundRequests[0]; }
