#pragma once
// The poem table as the window holds it: Uta[n][1] the upper verse of poem n, Uta[n][2]
// the lower. Panels that show or write the poems are given it read-only.

#include "game/array.h"
#include "toolkit/text.h"

using PoemVerses = Array<Array<Text, 1, 2>, 1, 100>;
