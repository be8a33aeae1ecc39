// The instructions panel over the board: its three tabs and how it opens and closes.
#include "app/instructions/instructions_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/instructions/features_text.h"
#include "app/instructions/instructions_text.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "toolkit/translation.h"

using tk::MakeFont;

namespace {

// The sizes of the panel, its tab control and the memo: larger for the instructions.
constexpr int kTextPanelW = 560, kTextPanelH = 500;
// With the page control at (11, 50) in the panel, 50 + 450 = 500 reaches the panel's lower edge
// exactly and 11 + 540 = 551 leaves 9 at the right, so a larger page control needs a larger panel.
constexpr int kTextPagesW = 540, kTextPagesH = 450;
constexpr int kTextMemoW = 526, kTextMemoH = 400;
// Used for the key and about tabs after a tab change; until the first one the panel keeps the 488
// by 412 it is created with.
constexpr int kKeyPanelW = 460, kKeyPanelH = 397;
constexpr int kKeyPagesW = 450, kKeyPagesH = 339;

// KTabSheetKEY must exist by now, as it is the parent of every control here. The fields start with
// the keys written below, which KeysR replaces with the stored map.
void CreateKeyTab(TZashiki& z) {
  tk::TabSheet* t = z.instructions.KTabSheetKEY;
  const tk::Font field = MakeFont("ＭＳ 明朝", 21, true);
  const tk::Font arrow = MakeFont("ＭＳ 明朝", 15, true);
  const tk::Font label = MakeFont("ＭＳ 明朝", 16, true);
  auto edit = [&](int x, int y, const char* key) {
    return Build<tk::Edit>(z, t, {x, y, 25, 29, field, key});
  };
  auto arrowLabel = [&](int x, int y, const char* caption) {
    return Build<tk::StaticText>(z, t, {x, y, 21, 19, arrow, caption});
  };
  // The image starts without a picture; N11Click assigns one, and stretching fits it to 20 by 20
  // whatever its own size.
  auto icon = [&](int x, int y) {
    auto* image = Build<tk::Image>(z, t, {x, y, 20, 20});
    image->SetStretch(true);
    return image;
  };

  z.instructions.StaticText3 =
      Build<tk::StaticText>(z, t, {12, 56, 123, 20, label, Tr("Instructions", "キャラクタ　１")});
  z.instructions.ImgC1 = icon(136, 56);
  z.instructions.EditU1 = edit(240, 8, "[");
  z.instructions.StaticText7 = arrowLabel(244, 36, "↑");
  z.instructions.EditL1 = edit(188, 52, ":");
  z.instructions.StaticText8 = arrowLabel(220, 56, "←");
  z.instructions.StaticText10 = arrowLabel(264, 56, "→");
  z.instructions.EditR1 = edit(292, 48, "]");
  z.instructions.StaticText9 = arrowLabel(244, 76, "↓");
  z.instructions.EditD1 = edit(244, 96, "\\");
  z.instructions.StaticText15 =
      Build<tk::StaticText>(z, t, {28, 100, 38, 20, label, Tr("Instructions", "決定")});
  z.instructions.EditKet1 = edit(80, 96, ";");

  z.instructions.StaticText4 =
      Build<tk::StaticText>(z, t, {4, 192, 123, 20, label, Tr("Instructions", "キャラクタ　２")});
  z.instructions.ImgC2 = icon(132, 192);
  z.instructions.EditU2 = edit(244, 144, "s");
  z.instructions.StaticText12 = arrowLabel(248, 176, "↑");
  z.instructions.EditL2 = edit(196, 188, "z");
  z.instructions.StaticText11 = arrowLabel(224, 196, "←");
  z.instructions.StaticText13 = arrowLabel(272, 196, "→");
  z.instructions.EditR2 = edit(296, 188, "c");
  z.instructions.StaticText14 = arrowLabel(248, 220, "↓");
  z.instructions.EditD2 = edit(248, 240, "x");
  z.instructions.StaticText16 =
      Build<tk::StaticText>(z, t, {32, 232, 38, 20, label, Tr("Instructions", "決定")});
  // The select key here is the space: the field looks empty, but its text is one character, and
  // Keys passes it on as such.
  z.instructions.EditKet2 = edit(76, 228, " ");
}

}  // namespace

// Builds from the outside in, since each control takes its parent at creation: panel, page
// control, sheets, then what lies on the sheets. PanelMain and the GamenSize option must be set
// before.
void CreateInstructionsPanel(TZashiki& z) {
  const ScreenLayout& layout = LayoutFor(z.options.GamenSize);
  z.instructions.PanelKey = Build<tk::Panel>(
      z, z.board.PanelMain, {layout.panelKeyX, layout.panelKeyY, 488, 412, {}, nullptr, 0x004040});
  z.instructions.PanelKey->SetBevelWidth(2);
  z.instructions.PanelKey->Hide();
  tk::Panel* p = z.instructions.PanelKey;
  const tk::Font button = MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);

  z.instructions.StaticText1 =
      Build<tk::StaticText>(z, p,
                            {20, 8, 268, 37, MakeFont("ＭＳ 明朝", 32, true, true, tk::clWhite),
                             Tr("Instructions", "いらっしゃいませ")});
  z.instructions.PLblTitle =
      Build<tk::Label>(z, p,
                       {332, 36, 48, 12, MakeFont("ＭＳ 明朝", 12, false, false, tk::clRed),
                        Tr("Instructions", "各種説明")});
  z.instructions.SBtnKPrn =
      Build<tk::SpeedButton>(z, p,
                             {294,
                              8,
                              61,
                              22,
                              button,
                              Tr("Instructions", "印刷"),
                              {},
                              On(z.instructions, &InstructionsPanel::SBtnKPrnClick)});
  z.instructions.SBtnKPrn->SetFlat(true);
  SetPrinterGlyph(z.instructions.SBtnKPrn);
  z.instructions.SpeedButton3 =
      Build<tk::SpeedButton>(z, p,
                             {364,
                              8,
                              85,
                              22,
                              button,
                              Tr("Instructions", "さよなら"),
                              {},
                              On(z.instructions, &InstructionsPanel::SpeedButton3Click)});
  z.instructions.SpeedButton3->SetFlat(true);
  SetFarewellGlyph(z.instructions.SpeedButton3);

  z.instructions.PageKEY =
      Build<tk::PageControl>(z, p, {11, 50, 468, 356, MakeFont("ＭＳ 明朝", 15, false, true)});
  z.instructions.KTabSheetKEY =
      z.Own<tk::TabSheet>(z.instructions.PageKEY, sj(Tr("Instructions", "キー操作")));
  z.instructions.TabSheetMY =
      z.Own<tk::TabSheet>(z.instructions.PageKEY, sj(Tr("Instructions", "基本操作")));
  z.instructions.KTabSheetCon =
      z.Own<tk::TabSheet>(z.instructions.PageKEY, sj(Tr("Instructions", "このソフト")));
  z.instructions.TabSheetFeatures =
      z.Own<tk::TabSheet>(z.instructions.PageKEY, sj(Tr("Instructions", "練習と記録")));
  // Chosen before OnChange is attached, so this call cannot reach PageKEYChange and the panel
  // keeps its first size.
  z.instructions.PageKEY->SetActivePage(z.instructions.KTabSheetKEY);
  z.instructions.PageKEY->OnChange = On(z.instructions, &InstructionsPanel::PageKEYChange);

  CreateKeyTab(z);

  // Made to fit the first page size, 8 + 441 = 449 of 468; PageKEYChange enlarges it to 526 by 400
  // when the player changes to its tab.
  z.instructions.MemoKihon = Build<tk::TextMemo>(z, z.instructions.TabSheetMY,
                                                 {8, 8, 441, 313, MakeFont("ＭＳ 明朝", 12)});
  z.instructions.MemoKihon->SetLines(InstructionsText());
  // The new page reads as the instructions do, in the same memo's size.
  z.instructions.MemoFeatures = Build<tk::TextMemo>(z, z.instructions.TabSheetFeatures,
                                                    {8, 8, 441, 313, MakeFont("ＭＳ 明朝", 12)});
  z.instructions.MemoFeatures->SetLines(FeaturesText());

  tk::TabSheet* about = z.instructions.KTabSheetCon;
  z.instructions.Label1 =
      Build<tk::Label>(z, about, {164, 68, 62, 24, MakeFont("ＤＦ勘亭流", 24),
                                   Tr("Instructions", "すずかげ")});
  // The version does not go through Tr, so it reads the same in every language.
  z.instructions.Label2 = Build<tk::Label>(
      z, about, {156, 120, 104, 12, MakeFont("ＭＳ 明朝", 12, true, true), "Ｖｅｒ　２．２ｓ"});
}


void InstructionsPanel::N11Click(Object*) {
  PanelKey->Show();
  // Taken anew at each opening, so the key tab shows what the sprite table holds then; entries 1
  // and 5 are dereferenced and must be loaded first.
  ImgC1->Assign(*z.sprites.Chara[1]);
  ImgC2->Assign(*z.sprites.Chara[5]);
  PageKEY->SetActivePage(TabSheetMY);  // raises no change: the sizes stay as they were
}

// N11Click shows the panel and fills the pictures but ends on the instructions tab, so the key tab
// is chosen after it; the other way round, N11Click would undo the choice.
void InstructionsPanel::N15Click(Object* Sender) {
  N11Click(Sender);
  PageKEY->SetActivePage(KTabSheetKEY);
}

void InstructionsPanel::PageKEYChange(Object*) {
  if (PageKEY->ActivePage() == TabSheetMY || PageKEY->ActivePage() == TabSheetFeatures) {
    PanelKey->SetWidth(kTextPanelW);
    PanelKey->SetHeight(kTextPanelH);
    PageKEY->SetWidth(kTextPagesW);
    PageKEY->SetHeight(kTextPagesH);
    // Only the memo on the tab now open is resized: the other one gets its size when its own tab
    // is opened. The branch below leaves both as they are.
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

// Keys copies the ten fields into the options' key map, so keys typed here count from the closing
// on; hiding alone would leave the old map in place.
void InstructionsPanel::SpeedButton3Click(Object*) {
  Keys();
  PanelKey->Hide();
}

// Moves the panel only; its size stays with PageKEYChange. The panel must have been created.
void InstructionsPanel::PlaceKeyPanel(int x, int y) {
  PanelKey->SetLeft(x);
  PanelKey->SetTop(y);
}
