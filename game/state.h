#pragma once
// Every program-wide variable of the game under its own name, with its start-up value as
// default member initialiser. One instance belongs to the main window.

#include <cstdint>
#include <string>

#include "game/array.h"
#include "game/match.h"
#include "game/seiseki.h"
#include "toolkit/text.h"

// The options the match plays by are a base (game/match.h); the match itself, with the deal,
// the readings and the scores, is the window's `match`.
struct GameState : MatchOptions {
  // The poem table.
  Array<Array<Text, 1, 2>, 1, 100> Uta;

  // The reading timer: the first tick deals the first game; the period while a match runs.
  bool FirstTick = true;
  int Interval = 900;

  // Board geometry.
  int GamenSize = 3;
  int CellW = 80, CellH = 160;
  int BoardW = 0, BoardH = 0;
  int LineStep = 0;
  int Col2Drop = 0;

  // Two-player cursors.
  int ColA = 4, RowA = 2, PrevColA = 4, PrevRowA = 2;
  int ColB = 4, RowB = 2, PrevColB = 4, PrevRowB = 2;
  int SpriteW = 20, SpriteH = 20;
  int CharaMax = 10;

  // Options.
  int AnsIdx = 2;
  int QuesIdx = 1;
  int ToriSign = -1;
  int MusicSign = 1;
  int KanjiSign = 1;
  int Spare15 = 1;
  Text FontName = sj("ＤＦ行書体");
  int FontSize = 12;
  int FontColor = 0;
  std::uint8_t FontToggle = 0;
  Text MusicFile;
  Text PictFile;
  Text KeyMap;

  // Paths, names and sounds. The start folder is a text of any length.
  std::string StartDir;  // as the file system names it (UTF-8)
  int DirSize = 144;
  Array<Text, 1, 40> OtoName;

  // Results.
  SeisekiTable Seiseki;
  Array<Text, 1, 101> ResLine;
  Text ResDate;
};

// Strength names, strongest first.
const Text& TsuyosaName(int tsuyosa);  // 1..6; outside, the nearest
const Text& EraseAllMsg();
