#pragma once
// What a match tells whoever keeps its history: the match calls this at the moments things
// happen, and knows nothing of how or where it is kept.

#include <climits>

#include "toolkit/text.h"

// Who took a card or touched one wrongly.
enum class Taker { PlayerA = 1, PlayerB = 2, Computer = 3 };

struct MatchSetup {
  int quizForm = 1;      // Keisiki
  int strength = 3;      // Tsuyosa
  bool twoPlayers = false;
  Text nameA;            // the players' names at the start of the match
  Text nameB;            // empty against the computer
  int firstPosition = 1; // the reading the match starts at
  int practice = 0;  // 0 plain, 1 weak-poem, 2 kimariji
};

// The practice a match plays (MatchSetup::practice): the kimariji practice's takes are timed
// from the decisive syllable.
inline constexpr int kWeakPoemPractice = 1;
inline constexpr int kKimarijiPractice = 2;
// The kimariji time of a take outside the kimariji practice: none.
inline constexpr int kNoKimarijiMs = INT_MIN;

class MatchListener {
 public:
  virtual ~MatchListener() = default;
  // Start turns the reading on.
  virtual void MatchStarted(const MatchSetup& setup) = 0;
  // A take: it ends the reading at `position`; `tick` is the reading tick of the take,
  // `takeMs` the milliseconds from the reading's first showing, whatever 開始 did;
  // `kimarijiMs` in the kimariji practice the milliseconds from the decisive syllable's
  // showing (negative for a guess before it), else kNoKimarijiMs.
  virtual void CardTaken(Taker who, int position, int poem, int tick, int points, int takeMs,
                         int kimarijiMs = kNoKimarijiMs) = 0;
  // Every reading that ends, after its take when there was one. Decoys are not readings.
  virtual void ReadingEnded(int position, int poem) = 0;
  // A reading of a 空札 (a poem on no board) that ended; nobody could take it.
  virtual void DeadReadingEnded(int position, int poem) { (void)position, (void)poem; }
  // A touch on a card that was not the one read; readPoem is 0 while a decoy is read.
  virtual void WrongTouch(Taker who, int position, int cardPoem, int readPoem) = 0;
  // The last reading has ended.
  virtual void MatchEnded() = 0;
  // A player pressed a key or touched a card in the match: the player is present in it.
  virtual void PlayerPresent(Taker who) { (void)who; }
};

// Listens and keeps nothing: the match's listener before a record is open.
MatchListener& NoMatchListener();
