#pragma once
#include "toolkit/text.h"
// Poem n (1..100), verse v: 1 upper verse (上の句), 2 lower verse (下の句), in code page 932.
// Throws std::out_of_range outside those ranges.
const Text& UtaInit(int n, int v);
