// A new game: deal, reset the match, lay the window out and draw the board.
#include "app/board/board_area.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "toolkit/dispatch.h"

namespace {

// The deal and the resets, up to the control panel's selections.
void DealNewGame(TZashiki& z) {
  z.SQZ();
  z.SqzU();
  z.match.NewGame();
  for (tk::Label* label : {z.LblA, z.LblB, z.LblC, z.LabelTA, z.LabelTB, z.LabelTC})
    label->SetCaption(" 0");
  z.LabelN->SetCaption("1");
  z.CellW = LayoutFor(z.GamenSize).cellW;
  z.CellH = LayoutFor(z.GamenSize).cellH;
  z.MemoOte->Clear();
  if (z.Keisiki % 2 != 0) {
    z.AnsIdx = 2;
    z.QuesIdx = 1;
  } else {
    z.AnsIdx = 1;
    z.QuesIdx = 2;
  }
  z.LabelF->SetCaption(TsuyosaName(z.Tsuyosa));
}

// The blank reader and gauge, the layout and the board.
void FinishNewGame(TZashiki& z) {
  ClearReader(z);
  ClearGauge(z);
  ApplyLayout(z);
  // A drawing error ends the drawing; the game goes on with what was drawn.
  try {
    DrawBoard(z);
  } catch (...) {
  }
}

}  // namespace

void TZashiki::BtnHudaClick(Object*) {
  DealNewGame(*this);
  // A strength the panel does not show yet runs its handler here. A size it did not show
  // is a new layout whose whole game is dealt and drawn before this one finishes, as a
  // choice of size would, but without that choice's handler running this one again.
  if (SelectControlPanelItems(*this)) {
    DealNewGame(*this);
    FinishNewGame(*this);
  }
  FinishNewGame(*this);
}

void ApplyLayout(TZashiki& z) {
  const ScreenLayout& l = LayoutFor(z.GamenSize);
  z.SetClientSize(l.clientW, l.clientH);
  z.PanelMain->SetSize(l.panelMain.w, l.panelMain.h);
  z.IG->SetSize(l.ig.w, l.ig.h);
  auto place = [](tk::Control* c, const Box& b) { c->SetBounds(b.x, b.y, b.w, b.h); };
  place(z.PanelSub, l.panelSub);
  place(z.PanelG, l.panelG);
  place(z.IU, l.iu);
  place(z.Bevel2, l.bevel2);
  place(z.BtnStart, l.btnStart);
  place(z.BtnHuda, l.btnHuda);
  place(z.BtnExit, l.btnExit);
  z.BoardW = l.boardW;
  z.BoardH = l.boardH;
  z.LineStep = l.lineStep;
  z.ImgS->SetVisible(l.showImgS);
  z.PanelKey->SetLeft(l.panelKeyX);
  z.PanelKey->SetTop(l.panelKeyY);
}
