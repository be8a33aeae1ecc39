#pragma once
// Text made ready before it is needed: the texts are shaped for a canvas font and their
// glyphs rendered once, so that the first drawing of them is as fast as any later one.

#include <vector>

#include "toolkit/text.h"

namespace tk {

void PrepareText(const Text& face, int points, const std::vector<Text>& texts);

}  // namespace tk
