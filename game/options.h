#pragma once
// What the player has chosen, each under its own name with its start-up value: the options
// a match plays by and the window's own. The settings file keeps most of them.

#include <cstdint>

#include "game/match.h"
#include "game/strength.h"
#include "toolkit/text.h"

struct GameOptions : MatchOptions {
  int GamenSize = 3;  // screen size 1..3
  int AnsIdx = 2;     // the verse the answer label shows, 1 upper, 2 lower
  int QuesIdx = 1;    // the verse the question label shows
  int ToriSign = -1;
  int MusicSign = 1;
  int KanjiSign = 1;
  int Spare15 = 1;
  Text FontName = sj("ＤＦ行書体");
  int FontSize = 12;
  int FontColor = 0;
  std::uint8_t FontToggle = 0;  // which brush face a cancelled font dialog brings next
  Text MusicFile;
  Text PictFile;
  Text KeyMap;
  bool operator==(const GameOptions&) const = default;
};
