// A new game: deal, reset the match, lay the window out and draw the board.
#include <stdexcept>

#include "app/board/board_area.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "toolkit/dispatch.h"

namespace {

// The deal and the resets, up to the control panel's selections.
void DealNewGame(TZashiki& z) {
  z.board.SQZ();
  z.board.SqzU();
  z.match.NewGame();
  for (tk::Label* label : {z.strip.LblA, z.strip.LblB, z.strip.LblC, z.strip.LabelTA,
                           z.strip.LabelTB, z.strip.LabelTC})
    label->SetCaption(" 0");
  z.side.LabelN->SetCaption("1");
  z.board.CellW = LayoutFor(z.options.GamenSize).cellW;
  z.board.CellH = LayoutFor(z.options.GamenSize).cellH;
  z.resultsScreen.MemoOte->Clear();
  if (z.options.Keisiki % 2 != 0) {
    z.options.AnsIdx = 2;
    z.options.QuesIdx = 1;
  } else {
    z.options.AnsIdx = 1;
    z.options.QuesIdx = 2;
  }
  z.strip.LabelF->SetCaption(Strength(z.options.Tsuyosa).Name());
}

// The blank reader and gauge, the layout and the board.
void FinishNewGame(TZashiki& z) {
  ClearReader(z);
  z.strip.ClearGauge();
  ApplyLayout(z);
  DrawBoardQuietly(z);
}

}  // namespace

void SidePanel::BtnHudaClick(Object*) {
  DealNewGame(z);
  // A strength the panel does not show yet runs its handler here. A size it did not show
  // is a new layout whose whole game is dealt and drawn before this one finishes, as a
  // choice of size would, but without that choice's handler running this one again.
  if (SelectControlPanelItems(z)) {
    DealNewGame(z);
    FinishNewGame(z);
  }
  FinishNewGame(z);
}

void DrawBoardQuietly(TZashiki& z) {
  // A stray entry of the deal's tables (a checked index out of range) ends the drawing and
  // the game goes on with what was drawn: a board half drawn tells more than a box would.
  try {
    DrawBoard(z);
  } catch (const std::out_of_range&) {
  }
}

void ApplyLayout(TZashiki& z) {
  const ScreenLayout& l = LayoutFor(z.options.GamenSize);
  z.SetClientSize(l.clientW, l.clientH);
  z.board.PanelMain->SetSize(l.panelMain.w, l.panelMain.h);
  z.board.IG->SetSize(l.ig.w, l.ig.h);
  auto place = [](tk::Control* c, const Box& b) { c->SetBounds(b.x, b.y, b.w, b.h); };
  place(z.side.PanelSub, l.panelSub);
  place(z.strip.PanelG, l.panelG);
  place(z.side.IU, l.iu);
  place(z.side.Bevel2, l.bevel2);
  place(z.side.BtnStart, l.btnStart);
  place(z.side.BtnHuda, l.btnHuda);
  place(z.side.BtnExit, l.btnExit);
  // A label sizes itself to its caption: only its place comes from the layout.
  z.side.LabelN->SetLeft(l.labelN.x);
  z.side.LabelN->SetTop(l.labelN.y);
  place(z.side.SBtext, l.sBtext);
  place(z.side.BtnAns, l.btnAns);
  place(z.side.SBtnRes, l.sBtnRes);
  place(z.side.BtnPrn, l.btnPrn);
  z.board.BoardW = l.boardW;
  z.board.BoardH = l.boardH;
  z.board.LineStep = l.lineStep;
  z.side.ImgS->SetVisible(l.showImgS);
  z.instructions.PanelKey->SetLeft(l.panelKeyX);
  z.instructions.PanelKey->SetTop(l.panelKeyY);
}
