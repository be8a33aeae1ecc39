// The board area: the dark panel that holds the board picture, the score strip and the
// panels laid over the board.
#include "app/board/board_area.h"

#include "app/common/build.h"

void BoardArea::Create() {
  PanelMain = Build<tk::Panel>(
      form_, &form_, {-14, -8, 833, 717, tk::MakeFont("ＭＳ 明朝", 15, true), " ", 0x004040});
  IG = Build<tk::Image>(form_, PanelMain, {16, 4, 640, 641});
  IG->OnMouseDown = [this](tk::Object* s, int x, int y) { IGMouseDown(s, x, y); };
}
