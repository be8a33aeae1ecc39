#pragma once
// The cursor sprites of the two keyboard players and the background tile.

#include <string>

#include "app/common/dir.h"
#include "toolkit/canvas.h"

class BoardArea;
class Match;
struct GameOptions;

class CursorSprites {
 public:
  // The keys and the taken-card switch are the options'; a selection goes to the match; the
  // sprites are drawn on the board; their files are under the start folder.
  CursorSprites(GameOptions& options, Match& match, BoardArea& board, StartFolder folder)
      : options_(options), match_(match), board_(board), folder_(folder) {}

  tk::Bitmap* Chara[11] = {};
  tk::Bitmap* BackBmp = nullptr;
  tk::Bitmap* SpareBmp = nullptr;
  tk::Bitmap* SpriteA = nullptr;  // the sprite of each player's current facing
  tk::Bitmap* SpriteB = nullptr;

  // Where each player's cursor is and was, in cells; the sprites' size.
  int ColA = 4, RowA = 2, PrevColA = 4, PrevRowA = 2;
  int ColB = 4, RowB = 2, PrevColB = 4, PrevRowB = 2;
  int SpriteW = 20, SpriteH = 20;
  int CharaMax = 10;

  // The keyboard cursors: app/players/cursors.cpp.
  void FormKeyPress(tk::Object* Sender, char& Key);
  void Move(tk::Bitmap* A, tk::Bitmap* B);
  void Hantei(tk::Object* Sender, char Player);
  // The sprite files: app/players/sprite_files.cpp.
  void Bmp2Load();

 private:
  GameOptions& options_;
  Match& match_;
  BoardArea& board_;
  StartFolder folder_;
};
