// The board area: the dark panel that holds the board picture, the score strip and the
// panels laid over the board.
#include "app/board/board_area.h"

#include "app/common/build.h"
#include "app/main.h"

void CreateBoardArea(TZashiki& z) {
  z.board.PanelMain = Build<tk::Panel>(
      z, &z, {-14, -8, 833, 717, tk::MakeFont("ＭＳ 明朝", 15, true), " ", 0x004040});
  z.board.IG = Build<tk::Image>(z, z.board.PanelMain, {16, 4, 640, 641});
  z.board.IG->OnMouseDown = [&z](Object* s, int x, int y) { z.board.IGMouseDown(s, x, y); };
}
