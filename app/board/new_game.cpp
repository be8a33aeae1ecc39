// A new game: deal, reset the match, lay the window out and draw the board.
#include "app/board/board_area.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "toolkit/dispatch.h"

void TZashiki::BtnHudaClick(Object*) {
  SQZ();
  SqzU();
  QuesNo = 1;
  Logged = 0;
  DecoyWait = 10;
  Decoy = false;
  HitA = HitB = HitCom = PointA = PointB = PointCom = MissA = MissB = 0;
  for (tk::Label* label : {LblA, LblB, LblC, LabelTA, LabelTB, LabelTC}) label->SetCaption(" 0");
  LabelN->SetCaption("1");
  CellW = LayoutFor(GamenSize).cellW;
  CellH = LayoutFor(GamenSize).cellH;
  MemoOte->Clear();
  Torifuda.Fill(0);
  if (Keisiki % 2 != 0) {
    AnsIdx = 2;
    QuesIdx = 1;
  } else {
    AnsIdx = 1;
    QuesIdx = 2;
  }
  LabelF->SetCaption(TsuyosaName(Tsuyosa));
  // A strength or size the panel does not show yet runs its handler here; a new size
  // deals a whole game inside this one.
  SelectControlPanelItems(*this);

  ClearReader(*this);
  ClearGauge(*this);

  YomiTick = 0;
  OteCount = 0;
  Playing = false;
  ApplyLayout(*this);
  // A drawing error ends the drawing; the game goes on with what was drawn.
  try {
    DrawBoard(*this);
  } catch (...) {
  }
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
