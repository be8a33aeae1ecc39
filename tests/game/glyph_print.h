#pragma once
// Glyphs printed readably when an expectation fails: (x,y character), a size of its own
// after it (x,y character 14pt).

#include <ostream>
#include <string>

#include "game/board_layout.h"

inline void PrintTo(const Glyph& g, std::ostream* os) {
  *os << "(" << g.x << "," << g.y << " " << ToUtf8(g.ch);
  if (g.pt != 0) *os << " " << g.pt << "pt";
  *os << ")";
}
