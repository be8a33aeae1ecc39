// A new game: deal, reset the match, lay the window out and draw the board.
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
  CellW = 80;
  CellH = 160;
  if (GamenSize < 3) {
    CellW = 64;
    CellH = 120;
  }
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

  ClearReader();
  ClearGauge();

  YomiTick = 0;
  OteCount = 0;
  Playing = false;
  ApplyLayout();
  // A drawing error ends the drawing; the game goes on with what was drawn.
  try {
    DrawBoard();
  } catch (...) {
  }
}

void TZashiki::ApplyLayout() {
  const ScreenLayout& l = LayoutFor(GamenSize);
  SetClientSize(l.clientW, l.clientH);
  PanelMain->SetWidth(l.panelMain.w);
  PanelMain->SetHeight(l.panelMain.h);
  IG->SetWidth(l.ig.w);
  IG->SetHeight(l.ig.h);
  auto place = [](tk::Control* c, const Box& b) { c->SetBounds(b.x, b.y, b.w, b.h); };
  place(PanelSub, l.panelSub);
  place(PanelG, l.panelG);
  place(IU, l.iu);
  place(Bevel2, l.bevel2);
  place(BtnStart, l.btnStart);
  place(BtnHuda, l.btnHuda);
  place(BtnExit, l.btnExit);
  BoardW = l.boardW;
  BoardH = l.boardH;
  LineStep = l.lineStep;
  ImgS->SetVisible(l.showImgS);
}
