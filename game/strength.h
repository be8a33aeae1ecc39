#pragma once
// The computer's strength as one value: its name, the length of a reading tick in each quiz
// form, and the computer's timing in the plain reading and in the kimariji practice. Every
// part that depends on the strength reads it here.

#include "game/human_opponent.h"
#include "toolkit/text.h"

class Strength {
 public:
  // 1 神様 .. 5 赤ちゃん, 6 楽勝 (only a settings file holds it); the settings file's reader
  // keeps the value in 1..6.
  explicit Strength(int tsuyosa) : tsuyosa_(tsuyosa) {}

  int Tsuyosa() const { return tsuyosa_; }
  // Its name as the results' proposed name keeps it, in Japanese; outside 1..6 the nearest.
  const Text& Name() const;
  // Its name in the language in use, as the strip and the statistics' filter show it.
  Text ShownName() const;

  // The reading tick once a verse is shown: slower when the lower verse is read (forms 2
  // and 4). An unknown form keeps `current`.
  int ReadingTickMs(int keisiki, int current) const;
  // The tick a choice of strength sets at once, before the next verse sets its own: slower
  // still in the forms that read the lower verse.
  int ChosenTickMs(int keisiki) const;

  // Timer ticks after a reading ends (or after Start) before the next one is read; the
  // stronger, the more.
  int LeadInTicks() const { return 6 - tsuyosa_; }
  // The reading tick after which the computer takes the card at reading `position`: drawn
  // afresh every tick (one draw of the game's generator), falling as the match goes on.
  // The same at every strength: the strength speeds the reading, not the computer.
  int DrawComputerTick(int position) const;

  // The kimariji practice's computer, as a person plays (game/human_opponent.h): its
  // reactions after the decisive syllable and how often it misses a card or touches a
  // wrong one (楽勝 plays as 赤ちゃん).
  HumanReaction PracticeReaction() const;

 private:
  int tsuyosa_;
};

// Strength names, strongest first: 1..6; outside, the nearest. The first as kept in a
// result's name, the second in the language in use.
const Text& TsuyosaName(int tsuyosa);
Text TsuyosaShownName(int tsuyosa);
