#pragma once
// What a screen reader is told of the board picture: where the match stands, in a
// sentence, from the match alone.

#include "game/match.h"
#include "toolkit/text.h"

// Before a match: the number of cards and how to begin. During one: the reading being
// read out of how many, whether it is paused, the cards left on the board and each side's
// cards. After the last reading: that the match is over, with the cards of each side.
Text BoardReadingState(const MatchOptions& o, const MatchState& s);
