// The side panel: reader display, poem number, buttons and the illustration.
#include "app/board/side_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/main.h"
#include "toolkit/translation.h"

using tk::MakeFont;

void CreateSidePanel(TZashiki& z) {
  const tk::Font gyoshoSilver = MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);
  const tk::Font shonan24 = MakeFont("ＤＦ祥南行書体W5", 24);

  z.side.PanelSub = Build<tk::Panel>(z, &z, {838, 38, 165, 713, {}, " ", 0x004040});
  tk::Panel* p = z.side.PanelSub;
  z.side.IU = Build<tk::Image>(z, p, {22, 22, 113, 300});
  z.side.Bevel2 = Build<tk::Bevel>(z, p, {8, 14, 141, 325});
  z.side.SText4 =
      Build<tk::StaticText>(z, p, {16, 344, 52, 20, gyoshoSilver, Tr("Side panel", "歌番号")});
  z.side.LabelN = Build<tk::Label>(z, p, {82, 350, 14, 13, MakeFont("ＭＳ ゴシック", 13), "０"});
  z.side.SBtext = Build<tk::SpeedButton>(z, p,
                                         {114,
                                          344,
                                          35,
                                          22,
                                          gyoshoSilver,
                                          Tr("Side panel", "保存"),
                                          {},
                                          On(z.resultsScreen, &ResultsScreen::SBtextClick)});
  z.side.BtnStart = Build<tk::Button>(z, p,
                                      {16,
                                       368,
                                       135,
                                       25,
                                       shonan24,
                                       Tr("Side panel", "開　始"),
                                       {},
                                       On(z.side, &SidePanel::BtnStartClick)});
  z.side.BtnAns = Build<tk::Button>(z, p,
                                    {16,
                                     396,
                                     51,
                                     21,
                                     MakeFont("ＤＦ祥南行書体W5", 21),
                                     Tr("Side panel", "正歌"),
                                     {},
                                     On(z.side, &SidePanel::BtnAnsClick)});
  z.side.SBtnRes = Build<tk::SpeedButton>(
      z, p, {74, 396, 25, 21, {}, nullptr, {}, On(z.resultsScreen, &ResultsScreen::SBtnResClick)});
  z.side.SBtnRes->SetFlat(true);
  SetTableGlyph(z.side.SBtnRes);
  z.side.BtnPrn = Build<tk::Button>(
      z, p, {104, 396, 47, 21, MakeFont("ＤＦＰ行書体", 16), Tr("Side panel", "印刷")});
  z.side.ImgS = Build<tk::Image>(z, p, {14, 420, 129, 157});
  z.side.ImgS->SetStretch(true);
  z.side.BtnHuda = Build<tk::Button>(z, p,
                                     {16,
                                      586,
                                      129,
                                      55,
                                      shonan24,
                                      Tr("Side panel", "新歌会"),
                                      {},
                                      On(z.side, &SidePanel::BtnHudaClick)});
  z.side.BtnExit = Build<tk::Button>(z, p,
                                     {16,
                                      644,
                                      131,
                                      61,
                                      MakeFont("ＤＦ祥南行書体W5", 29, true),
                                      Tr("Side panel", "終了"),
                                      {},
                                      On(z, &TZashiki::BtnExitClick)});
}
