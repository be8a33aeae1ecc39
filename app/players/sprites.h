#pragma once
// The cursor sprites of the two keyboard players and the background tile.

#include "toolkit/canvas.h"

struct SpriteBitmaps {
  tk::Bitmap* Chara[11] = {};
  tk::Bitmap* BackBmp = nullptr;
  tk::Bitmap* SpareBmp = nullptr;
  tk::Bitmap* SpriteA = nullptr;  // the sprite of each player's current facing
  tk::Bitmap* SpriteB = nullptr;
};
