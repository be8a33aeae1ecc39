#pragma once
// The reading mode each practice plays: the one place a new mode is added.

#include <memory>

#include "game/reading_mode.h"

// The practice a match plays with the study menu's switches: the kimariji practice may deal
// weak poems more often too, and it is the practice recorded.
int PracticeFor(bool weakPoems, bool kimariji);

// 2 (kKimarijiPractice) reads syllable by syllable; every other practice (0 plain, 1 the
// weak-poem deal) reads the three phrases.
std::unique_ptr<ReadingMode> ReadingModeFor(int practice, ReadingContext& match);
