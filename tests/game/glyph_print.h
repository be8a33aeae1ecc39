#pragma once
// Glyphs printed readably when an expectation fails: (x,y character).

#include <ostream>
#include <string>

#include "game/board_layout.h"

inline void PrintTo(const Glyph& g, std::ostream* os) {
  *os << "(" << g.x << "," << g.y << " " << ToUtf8(g.ch) << ")";
}
