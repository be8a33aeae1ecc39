#pragma once
// What a match plays by and where it stands: the options it reads, its state under the
// given names, and who touches a card.

#include <cstdint>

#include "game/array.h"
#include "game/ote_entry.h"
#include "toolkit/text.h"

inline constexpr int kPoems = 100;
inline constexpr int kSlots = 40;

// The players of a match: A is 甲 (the mouse and the first keyboard player), B is 乙.
// Nobody is a touch that counts for no side.
enum class Player { A, B, Nobody };

// The window's player tags: "b" is player A, "g" player B, any other nobody.
inline Player PlayerOfTag(char tag) {
  return tag == 'b' ? Player::A : tag == 'g' ? Player::B : Player::Nobody;
}

// The options a match plays by. The window's options hold them under these names and the
// match reads them as they stand, so a change of strength applies at once.
struct MatchOptions {
  int Keisiki = 1;     // quiz form 1..4
  int Tsuyosa = 3;     // the computer's strength, 1 strongest
  int Taisen = 1;      // 1: two people on one keyboard, 0: against the computer
  int LearnSign = -1;  // learning mode on when >= 0: the answer on request
  Text NameA = sj("業平");
  Text NameB = sj("小町");
  bool operator==(const MatchOptions&) const = default;
};

// Where a match stands. A board slot's card is taken when Torifuda[slot] is 1; the deal
// fills HudaNo (slot -> poem) and YomiNo (reading position -> slot), and says how many cards
// it laid: slots 1..Cards hold them, the others stay empty.
struct MatchState {
  Array<int, 1, 100> HudaNo;
  Array<int, 1, 100> YomiNo;
  Array<int, 1, 40> Torifuda;
  int Cards = kSlots;
  // 空札: readings of poems on no board, their slots (past Cards) among YomiNo's, so that a
  // match reads Cards + Dead poems.
  int Dead = 0;

  bool Playing = false;
  int QuesNo = 1;
  int QuesMax = 40;
  int YomiTick = 0;
  int SubTick = 0;
  std::uint8_t Pause = 0;
  bool Decoy = false;
  int DecoyWait = 0;
  int Logged = 0;
  int OteCount = 0;

  // A is 甲 (the mouse and the first keyboard player), B is 乙, Com is the computer.
  int HitA = 0, HitB = 0, HitCom = 0;
  int PointA = 0, PointB = 0, PointCom = 0;
  int MissA = 0, MissB = 0;

  MatchState() {
    for (int n = 1; n <= kPoems; ++n) {
      HudaNo[n] = n;
      YomiNo[n] = n;
    }
  }
};

// One entry of the wrong-touch log: its number, its mark and the poem it names.
struct LogEntry {
  int number;
  OteMark mark;
  int poem;
};
