#pragma once
// The 20 x 20 sprites of the two players and the plain background tile. Each player
// sprite is a rounded pointer whose tip shows the facing; player A is blue with a round
// mark, player B red with a diamond mark, so they differ in shape as well as colour.

#include "data/bmp_file.h"

namespace skeleton {

enum class Player { A, B };
enum class Facing { Left, Up, Right, Down };

inline constexpr int kSpriteSize = 20;

Picture DrawPlayerSprite(Player player, Facing facing);

// White like a card, so the board reads as paper.
Picture DrawBackTile();

}  // namespace skeleton
