#pragma once
// The tests' door into a match: a position to play from, set up directly, and the
// kimariji practice's reading, read from its mode.

#include "game/kimariji_practice.h"
#include "game/match.h"

struct MatchPositionForTests {
  static MatchState& Of(Match& match) { return match.s_; }
};

// The match's state, writable: for setting up a position before the match plays on.
inline MatchState& TestPosition(Match& match) { return MatchPositionForTests::Of(match); }

// The kimariji practice the match plays; a test that asks without it fails there.
inline const KimarijiPractice& PracticeMode(const Match& match) {
  return dynamic_cast<const KimarijiPractice&>(match.Mode());
}
