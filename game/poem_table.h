#pragma once
// The poem table as the window holds it: Uta[n][1] the upper verse of poem n, Uta[n][2] the
// lower.

#include "game/array.h"
#include "toolkit/text.h"

using PoemTable = Array<Array<Text, 1, 2>, 1, 100>;
