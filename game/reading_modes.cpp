/*
 * Maps the study switches to a practice number, then to its reading mode.
 */
#include "game/reading_modes.h"

#include "game/kimariji_practice.h"
#include "game/match_listener.h"
#include "game/phrase_reading.h"

int PracticeFor(bool weakPoems, bool kimariji) {
  if (kimariji) return kKimarijiPractice;
  return weakPoems ? kWeakPoemPractice : 0;
}

std::unique_ptr<ReadingMode> ReadingModeFor(int practice, ReadingContext& match) {
  if (practice == kKimarijiPractice) return std::make_unique<KimarijiPractice>(match);
  // Unknown numbers land here too, so the result is never null.
  return std::make_unique<PhraseReading>(match);
}
