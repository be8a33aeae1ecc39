#pragma once
// The default illustration shown beside the cards: a broad river at dusk under a full
// moon, with layered mountains, a boatman and reeds on the near bank. Drawn by code so
// it is ours and reproducible.

#include "data/bmp_file.h"

namespace skeleton {

inline constexpr int kIllustrationWidth = 129;
inline constexpr int kIllustrationHeight = 157;

Picture DrawRiverAtDusk();

}  // namespace skeleton
