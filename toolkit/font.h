#pragma once
// Fonts named by the program's face names; the face table maps them to installed families.

#include "toolkit/color.h"
#include "toolkit/text.h"

namespace tk {

// A control font: face, character height in pixels, style and colour.
struct Font {
  Text face;
  int px = 12;
  bool bold = false;
  bool italic = false;
  Color color = clBlack;
};

// Canvas fonts are given in points; at 96 dots per inch this is the pixel height.
int PointsToPixels(int points);

}  // namespace tk

namespace tk {
// A control font from a UTF-8 face name.
Font MakeFont(const char* utf8Face, int px, bool bold = false, bool italic = false,
              Color color = clBlack);
}  // namespace tk
