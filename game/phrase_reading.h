#pragma once
// The plain reading: the verse in three phrases, one more every fifteen reading ticks, the
// answer at tick 40, decoys before the last card, and the computer taking after a tick
// drawn afresh at every tick. A take's points fall with its reading tick.

#include "game/reading_mode.h"

class PhraseReading final : public ReadingMode {
 public:
  explicit PhraseReading(ReadingContext& match) : m_(match) {}

  void Started(bool wasPlaying) override;
  bool Tick() override;
  bool ComputerMoves() override;
  TakeValue ValueOfTake() override;

 private:
  void ShowReading();

  ReadingContext& m_;
};
