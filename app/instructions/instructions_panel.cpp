// The instructions panel over the board: its three tabs and how it opens and closes.
#include "app/instructions/instructions_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/instructions/features_text.h"
#include "app/instructions/instructions_text.h"
#include "app/players/sprites.h"
#include "game/board_layout.h"
#include "game/options.h"
#include "toolkit/translation.h"

using tk::MakeFont;

namespace {

// The sizes of the panel, its tab control and the memo: larger for the instructions.
constexpr int kTextPanelW = 560, kTextPanelH = 500;
constexpr int kTextPagesW = 540, kTextPagesH = 450;
constexpr int kTextMemoW = 526, kTextMemoH = 400;
constexpr int kKeyPanelW = 460, kKeyPanelH = 397;
constexpr int kKeyPagesW = 450, kKeyPagesH = 339;

void CreateKeyTab(InstructionsPanel& k, tk::Form& owner) {
  tk::TabSheet* t = k.KTabSheetKEY;
  const tk::Font field = MakeFont("ＭＳ 明朝", 21, true);
  const tk::Font arrow = MakeFont("ＭＳ 明朝", 15, true);
  const tk::Font label = MakeFont("ＭＳ 明朝", 16, true);
  auto edit = [&](int x, int y, const char* key) {
    return Build<tk::Edit>(owner, t, {x, y, 25, 29, field, key});
  };
  auto arrowLabel = [&](int x, int y, const char* caption) {
    return Build<tk::StaticText>(owner, t, {x, y, 21, 19, arrow, caption});
  };
  auto icon = [&](int x, int y) {
    auto* image = Build<tk::Image>(owner, t, {x, y, 20, 20});
    image->SetStretch(true);
    return image;
  };

  k.StaticText3 =
      Build<tk::StaticText>(owner, t, {12, 56, 123, 20, label, Tr("Instructions", "キャラクタ　１")});
  k.ImgC1 = icon(136, 56);
  k.EditU1 = edit(240, 8, "[");
  k.StaticText7 = arrowLabel(244, 36, "↑");
  k.EditL1 = edit(188, 52, ":");
  k.StaticText8 = arrowLabel(220, 56, "←");
  k.StaticText10 = arrowLabel(264, 56, "→");
  k.EditR1 = edit(292, 48, "]");
  k.StaticText9 = arrowLabel(244, 76, "↓");
  k.EditD1 = edit(244, 96, "\\");
  k.StaticText15 =
      Build<tk::StaticText>(owner, t, {28, 100, 38, 20, label, Tr("Instructions", "決定")});
  k.EditKet1 = edit(80, 96, ";");

  k.StaticText4 =
      Build<tk::StaticText>(owner, t, {4, 192, 123, 20, label, Tr("Instructions", "キャラクタ　２")});
  k.ImgC2 = icon(132, 192);
  k.EditU2 = edit(244, 144, "s");
  k.StaticText12 = arrowLabel(248, 176, "↑");
  k.EditL2 = edit(196, 188, "z");
  k.StaticText11 = arrowLabel(224, 196, "←");
  k.StaticText13 = arrowLabel(272, 196, "→");
  k.EditR2 = edit(296, 188, "c");
  k.StaticText14 = arrowLabel(248, 220, "↓");
  k.EditD2 = edit(248, 240, "x");
  k.StaticText16 =
      Build<tk::StaticText>(owner, t, {32, 232, 38, 20, label, Tr("Instructions", "決定")});
  k.EditKet2 = edit(76, 228, " ");
}

}  // namespace

void CreateInstructionsPanel(InstructionsPanel& k, tk::Form& owner, tk::Control* over,
                             int gamenSize) {
  const ScreenLayout& layout = LayoutFor(gamenSize);
  k.PanelKey = Build<tk::Panel>(
      owner, over, {layout.panelKeyX, layout.panelKeyY, 488, 412, {}, nullptr, 0x004040});
  k.PanelKey->SetBevelWidth(2);
  k.PanelKey->Hide();
  tk::Panel* p = k.PanelKey;
  const tk::Font button = MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);

  k.StaticText1 =
      Build<tk::StaticText>(owner, p,
                            {20, 8, 268, 37, MakeFont("ＭＳ 明朝", 32, true, true, tk::clWhite),
                             Tr("Instructions", "いらっしゃいませ")});
  k.PLblTitle =
      Build<tk::Label>(owner, p,
                       {332, 36, 48, 12, MakeFont("ＭＳ 明朝", 12, false, false, tk::clRed),
                        Tr("Instructions", "各種説明")});
  k.SBtnKPrn =
      Build<tk::SpeedButton>(owner, p,
                             {294,
                              8,
                              61,
                              22,
                              button,
                              Tr("Instructions", "印刷"),
                              {},
                              On(k, &InstructionsPanel::SBtnKPrnClick)});
  k.SBtnKPrn->SetFlat(true);
  SetPrinterGlyph(k.SBtnKPrn);
  k.SpeedButton3 =
      Build<tk::SpeedButton>(owner, p,
                             {364,
                              8,
                              85,
                              22,
                              button,
                              Tr("Instructions", "さよなら"),
                              {},
                              On(k, &InstructionsPanel::SpeedButton3Click)});
  k.SpeedButton3->SetFlat(true);
  SetFarewellGlyph(k.SpeedButton3);

  k.PageKEY =
      Build<tk::PageControl>(owner, p, {11, 50, 468, 356, MakeFont("ＭＳ 明朝", 15, false, true)});
  k.KTabSheetKEY =
      owner.Own<tk::TabSheet>(k.PageKEY, sj(Tr("Instructions", "キー操作")));
  k.TabSheetMY =
      owner.Own<tk::TabSheet>(k.PageKEY, sj(Tr("Instructions", "基本操作")));
  k.KTabSheetCon =
      owner.Own<tk::TabSheet>(k.PageKEY, sj(Tr("Instructions", "このソフト")));
  k.TabSheetFeatures =
      owner.Own<tk::TabSheet>(k.PageKEY, sj(Tr("Instructions", "練習と記録")));
  k.PageKEY->SetActivePage(k.KTabSheetKEY);
  k.PageKEY->OnChange = On(k, &InstructionsPanel::PageKEYChange);

  CreateKeyTab(k, owner);

  k.MemoKihon = Build<tk::TextMemo>(owner, k.TabSheetMY,
                                                 {8, 8, 441, 313, MakeFont("ＭＳ 明朝", 12)});
  k.MemoKihon->SetLines(InstructionsText());
  // The new page reads as the instructions do, in the same memo's size.
  k.MemoFeatures = Build<tk::TextMemo>(owner, k.TabSheetFeatures,
                                                    {8, 8, 441, 313, MakeFont("ＭＳ 明朝", 12)});
  k.MemoFeatures->SetLines(FeaturesText());

  tk::TabSheet* about = k.KTabSheetCon;
  k.Label1 =
      Build<tk::Label>(owner, about, {164, 68, 62, 24, MakeFont("ＤＦ勘亭流", 24),
                                       Tr("Instructions", "すずかげ")});
  k.Label2 = Build<tk::Label>(
      owner, about, {156, 120, 104, 12, MakeFont("ＭＳ 明朝", 12, true, true), "Ｖｅｒ　２．２ｓ"});
}


void InstructionsPanel::N11Click(tk::Object*) {
  PanelKey->Show();
  ImgC1->Assign(*sprites_.Chara[1]);
  ImgC2->Assign(*sprites_.Chara[5]);
  PageKEY->SetActivePage(TabSheetMY);  // raises no change: the sizes stay as they were
}

void InstructionsPanel::N15Click(tk::Object* Sender) {
  N11Click(Sender);
  PageKEY->SetActivePage(KTabSheetKEY);
}

void InstructionsPanel::PageKEYChange(tk::Object*) {
  if (PageKEY->ActivePage() == TabSheetMY || PageKEY->ActivePage() == TabSheetFeatures) {
    PanelKey->SetWidth(kTextPanelW);
    PanelKey->SetHeight(kTextPanelH);
    PageKEY->SetWidth(kTextPagesW);
    PageKEY->SetHeight(kTextPagesH);
    tk::TextMemo* memo = PageKEY->ActivePage() == TabSheetMY ? MemoKihon : MemoFeatures;
    memo->SetWidth(kTextMemoW);
    memo->SetHeight(kTextMemoH);
  } else {
    PanelKey->SetWidth(kKeyPanelW);
    PanelKey->SetHeight(kKeyPanelH);
    PageKEY->SetWidth(kKeyPagesW);
    PageKEY->SetHeight(kKeyPagesH);
  }
}

void InstructionsPanel::SpeedButton3Click(tk::Object*) {
  Keys();
  PanelKey->Hide();
}

void InstructionsPanel::PlaceKeyPanel(int x, int y) {
  PanelKey->SetLeft(x);
  PanelKey->SetTop(y);
}
