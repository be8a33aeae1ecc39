#pragma once
// The present moment on the player's clock, for the stamps of results and printed lists.

#include <ctime>

std::tm LocalNow();
