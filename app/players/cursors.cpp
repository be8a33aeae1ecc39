// The keyboard cursors: typed keys move the two players' cursors and select cards.
#include <stdexcept>

#include "app/board/board_area.h"
#include "app/players/sprites.h"
#include "game/board_layout.h"
#include "game/keys.h"
#include "game/match.h"
#include "game/options.h"

void CursorSprites::FormKeyPress(tk::Object* Sender, char& Key) {
  PrevColA = ColA;
  PrevRowA = RowA;
  PrevColB = ColB;
  PrevRowB = RowB;
  int dxA = 0, dyA = 0, dxB = 0, dyB = 0;
  int k = Instr(options_.KeyMap, Key);
  if (k == 0 || k > kKeyCount) return;
  KeyAction action = ActionFor(k);
  // A cursor's step shows the player is at the board, as a touch does.
  if (!action.select) match_.PlayerActed(PlayerOfTag(action.player));
  if (action.select) {
    Hantei(Sender, action.player);
  } else if (action.player == 'b') {
    dxA = action.dx;
    dyA = action.dy;
    SpriteA = Chara[action.sprite];
  } else {
    dxB = action.dx;
    dyB = action.dy;
    SpriteB = Chara[action.sprite];
  }
  Cell a = StepCell({ColA, RowA}, dxA, dyA);
  ColA = a.col;
  RowA = a.row;
  Cell b = StepCell({ColB, RowB}, dxB, dyB);
  ColB = b.col;
  RowB = b.row;
  Move(SpriteA, SpriteB);
}

void CursorSprites::Move(tk::Bitmap* A, tk::Bitmap* B) {
  const ScreenLayout& layout = LayoutFor(options_.GamenSize);
  tk::Canvas& c = board_.Picture();
  auto erase = [&](int col, int row, Offset at) {
    int x = col * board_.CellW + at.dx, y = row * board_.CellH + at.dy;
    const int slot = row * 10 + col + 1;
    if (options_.ToriSign < 0 && match_.State().Torifuda[slot] == 1 &&
        slot <= match_.State().Cards) {
      // On a card marked as taken the white tile would cut into the marks: a plain block.
      c.SetBrushStyle(tk::BrushStyle::Solid);
      c.SetBrushColor(tk::clBtnFace);
      c.SetPenColor(tk::clBtnFace);
      c.Rectangle(x, y, x + SpriteW, y + SpriteH);
    } else {
      c.Draw(x, y, *BackBmp);
    }
  };
  auto draw = [&](tk::Bitmap* sprite, int col, int row, Offset at) {
    if (sprite != nullptr)
      c.Draw(col * board_.CellW + at.dx, row * board_.CellH + at.dy, *sprite);
  };
  // A cursor cell outside the board (a checked index out of range) ends the drawing and
  // the game goes on: the cursors are drawn again at the next key.
  try {
    erase(PrevColA, PrevRowA, layout.cursorA);
    erase(PrevColB, PrevRowB, layout.cursorB);
    draw(A, ColA, RowA, layout.cursorA);
    draw(B, ColB, RowB, layout.cursorB);
  } catch (const std::out_of_range&) {
  }
}

void CursorSprites::Hantei(tk::Object*, char Player) {
  if (Player == 'b')
    match_.Select(PlayerOfTag(Player), ColA, RowA);
  else if (Player == 'g')
    match_.Select(PlayerOfTag(Player), ColB, RowB);
}
