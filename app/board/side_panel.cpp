// The side panel: reader display, poem number, buttons and the illustration.
#include "app/board/side_panel.h"

#include <utility>

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "toolkit/translation.h"

using tk::MakeFont;

// PanelSub has to be built first, because it is the parent handed to every later control. Each
// control pointer stays null until its line here has run, so ClearReader, Place and the other
// methods that use them must come after. The coordinates are starting ones: Place later sets new
// bounds from the screen's layout, except that SText4 and ImgS keep the bounds given here and
// LabelN is only moved.
void SidePanel::Create(Clicks clicks) {
  tk::Form& form = p_.form;
  const tk::Font gyoshoSilver = MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);
  const tk::Font shonan24 = MakeFont("ＤＦ祥南行書体W5", 24);

  PanelSub = Build<tk::Panel>(form, &form, {838, 38, 165, 713, {}, " ", 0x004040});
  tk::Panel* p = PanelSub;
  IU = Build<tk::Image>(form, p, {22, 22, 113, 300});
  // The frame surrounds the reader: it spans x 8 to 149 and y 14 to 339, around IU's 22 to 135 and
  // 22 to 322.
  Bevel2 = Build<tk::Bevel>(form, p, {8, 14, 141, 325});
  SText4 =
      Build<tk::StaticText>(form, p, {16, 344, 52, 20, gyoshoSilver, Tr("Side panel", "歌番号")});
  LabelN = Build<tk::Label>(form, p, {82, 350, 14, 13, MakeFont("ＭＳ ゴシック", 13), "０"});
  // The empty braces before the click leave the colour unset; without them the handler would land
  // in the colour's place.
  SBtext = Build<tk::SpeedButton>(form, p,
                                         {114,
                                          344,
                                          35,
                                          22,
                                          gyoshoSilver,
                                          Tr("Side panel", "保存"),
                                          {},
                                          std::move(clicks.saveCsv)});
  // The handler keeps a reference to this panel, so the panel must stay at its address for as long
  // as the button can be clicked.
  BtnStart = Build<tk::Button>(form, p,
                                      {16,
                                       368,
                                       135,
                                       25,
                                       shonan24,
                                       Tr("Side panel", "開　始"),
                                       {},
                                       On(*this, &SidePanel::BtnStartClick)});
  BtnAns = Build<tk::Button>(form, p,
                                    {16,
                                     396,
                                     51,
                                     21,
                                     MakeFont("ＤＦ祥南行書体W5", 21),
                                     Tr("Side panel", "正歌"),
                                     {},
                                     On(*this, &SidePanel::BtnAnsClick)});
  // A null caption makes Build skip SetCaption, whereas an empty string would count as given and
  // be set.
  SBtnRes = Build<tk::SpeedButton>(
      form, p, {74, 396, 25, 21, {}, nullptr, {}, std::move(clicks.showResults)});
  SBtnRes->SetFlat(true);
  SetTableGlyph(SBtnRes);
  BtnPrn = Build<tk::Button>(
      form, p, {104, 396, 47, 21, MakeFont("ＤＦＰ行書体", 16), Tr("Side panel", "印刷")});
  ImgS = Build<tk::Image>(form, p, {14, 420, 129, 157});
  // With stretching on, a picture loaded by ShowIllustration is fitted to the 129 by 157 box
  // whatever its own size.
  ImgS->SetStretch(true);
  BtnHuda = Build<tk::Button>(form, p,
                                     {16,
                                      586,
                                      129,
                                      55,
                                      shonan24,
                                      Tr("Side panel", "新歌会"),
                                      {},
                                      On(*this, &SidePanel::BtnHudaClick)});
  BtnExit = Build<tk::Button>(form, p,
                                     {16,
                                      644,
                                      131,
                                      61,
                                      MakeFont("ＤＦ祥南行書体W5", 29, true),
                                      Tr("Side panel", "終了"),
                                      {},
                                      std::move(clicks.exit)});
}
