#pragma once
// Every program-wide variable of the game under its own name, with its start-up value as
// default member initialiser. One instance belongs to the main window.

#include <cstdint>
#include <string>

#include "game/array.h"
#include "game/seiseki.h"
#include "toolkit/text.h"

inline constexpr int kPoems = 100;
inline constexpr int kSlots = 40;

struct GameState {
  // Poem and deal tables.
  Array<Array<Text, 1, 2>, 1, 100> Uta;
  Array<int, 1, 100> HudaNo;
  Array<int, 1, 100> YomiNo;
  Array<int, 1, 40> Torifuda;

  // Match progress.
  bool FirstTick = true;
  bool Playing = false;
  int QuesNo = 1;
  int QuesMax = 40;
  int YomiTick = 0;
  int SubTick = 0;
  int Interval = 900;
  std::uint8_t Pause = 0;
  bool Decoy = false;
  int DecoyWait = 0;
  int Logged = 0;
  int OteCount = 0;

  // Scores: A is 甲 (mouse and first keyboard player), B is 乙, Com is the computer.
  int HitA = 0, HitB = 0, HitCom = 0;
  int PointA = 0, PointB = 0, PointCom = 0;
  int MissA = 0, MissB = 0;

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
  int Keisiki = 1;
  int AnsIdx = 2;
  int QuesIdx = 1;
  int Tsuyosa = 3;
  int Taisen = 1;
  int LearnSign = -1;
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
  Text NameA = sj("業平");
  Text NameB = sj("小町");
  Array<Text, 1, 40> OtoName;

  // Results.
  SeisekiTable Seiseki;
  Array<Text, 1, 101> ResLine;
  Text ResDate;

  GameState() {
    for (int n = 1; n <= kPoems; ++n) {
      HudaNo[n] = n;
      YomiNo[n] = n;
    }
  }
};

// Strength names, strongest first.
const Text& TsuyosaName(int tsuyosa);  // 1..6; outside, the nearest
const Text& EraseAllMsg();
