#pragma once
// The three lines of one entry of the wrong-touch log.

#include <array>

#include "toolkit/text.h"

enum class OteMark { Missed, Right, Wrong };  // ":未　", ":正　", ":誤　"

// Line 1: the number, the mark and the upper verse; line 2: four ideographic spaces and
// the lower verse; line 3: a separator of three blanks.
std::array<Text, 3> OteEntry(int number, OteMark mark, const Text& upper, const Text& lower);
