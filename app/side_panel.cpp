// The side panel: reader display, poem number, buttons and the illustration.
#include "app/glyphs.h"
#include "app/main.h"

using tk::MakeFont;

// PanelSub must be created first, being the parent of all the rest. The controls are stacked from
// top to bottom with fixed positions counted from its corner. The last button ends at 644 + 61 =
// 705 of 713, so another row means moving the others. Each click handler set here only passes the
// sender on to a window method.
void TZashiki::CreateSidePanel() {
  PanelSub = Own<tk::Panel>(this);
  PanelSub->SetBounds(838, 38, 165, 713);
  // The same value as kPanelGreen in app/stats/poem_view.cpp; change both to keep the two panels
  // alike.
  PanelSub->SetColor(0x004040);
  PanelSub->SetCaption(sj(" "));

  IU = Own<tk::Image>(PanelSub);
  IU->SetBounds(22, 22, 113, 300);
  // Frames IU with a margin: the frame covers x 8 to 149 and y 14 to 339, the image x 22 to 135
  // and y 22 to 322.
  Bevel2 = Own<tk::Bevel>(PanelSub);
  Bevel2->SetBounds(8, 14, 141, 325);

  SText4 = Own<tk::StaticText>(PanelSub);
  SText4->SetBounds(16, 344, 52, 20);
  SText4->SetFont(MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver));
  SText4->SetCaption(sj("歌番号"));

  LabelN = Own<tk::Label>(PanelSub);
  LabelN->SetBounds(82, 350, 14, 13);
  LabelN->SetFont(MakeFont("ＭＳ ゴシック", 13));
  LabelN->SetCaption(sj("０"));

  SBtext = Own<tk::SpeedButton>(PanelSub);
  SBtext->SetBounds(114, 344, 35, 22);
  SBtext->SetFont(MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver));
  SBtext->SetCaption(sj("保存"));
  SBtext->OnClick = [this](Object* s) { SBtextClick(s); };

  BtnStart = Own<tk::Button>(PanelSub);
  BtnStart->SetBounds(16, 368, 135, 25);
  BtnStart->SetFont(MakeFont("ＤＦ祥南行書体W5", 24));
  BtnStart->SetCaption(sj("開　始"));
  BtnStart->OnClick = [this](Object* s) { BtnStartClick(s); };

  BtnAns = Own<tk::Button>(PanelSub);
  BtnAns->SetBounds(16, 396, 51, 21);
  BtnAns->SetFont(MakeFont("ＤＦ祥南行書体W5", 21));
  BtnAns->SetCaption(sj("正歌"));
  BtnAns->OnClick = [this](Object* s) { BtnAnsClick(s); };

  // Fits between BtnAns, which ends at 67, and BtnPrn, which starts at 104; at 25 wide it ends at
  // 99 and carries a glyph instead of a caption.
  SBtnRes = Own<tk::SpeedButton>(PanelSub);
  SBtnRes->SetBounds(74, 396, 25, 21);
  SBtnRes->SetFlat(true);
  SetTableGlyph(SBtnRes);
  SBtnRes->OnClick = [this](Object* s) { SBtnResClick(s); };

  BtnPrn = Own<tk::Button>(PanelSub);
  BtnPrn->SetBounds(104, 396, 47, 21);
  BtnPrn->SetFont(MakeFont("ＤＦＰ行書体", 16));
  BtnPrn->SetCaption(sj("印刷"));

  ImgS = Own<tk::Image>(PanelSub);
  ImgS->SetBounds(14, 420, 129, 157);
  // Scales the illustration to this box, since the stored picture can be a file of any size.
  ImgS->SetStretch(true);

  BtnHuda = Own<tk::Button>(PanelSub);
  BtnHuda->SetBounds(16, 586, 129, 55);
  BtnHuda->SetFont(MakeFont("ＤＦ祥南行書体W5", 24));
  BtnHuda->SetCaption(sj("新歌会"));
  BtnHuda->OnClick = [this](Object* s) { BtnHudaClick(s); };

  BtnExit = Own<tk::Button>(PanelSub);
  BtnExit->SetBounds(16, 644, 131, 61);
  BtnExit->SetFont(MakeFont("ＤＦ祥南行書体W5", 29, true));
  BtnExit->SetCaption(sj("終了"));
  // The click need not end the program: when saving the settings fails, the player may choose to
  // stay, and the window goes on as before.
  BtnExit->OnClick = [this](Object* s) { BtnExitClick(s); };
}
