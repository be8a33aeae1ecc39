// The controls of the results screen, laid over the board.
#include "app/results/results_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/main.h"

using tk::MakeFont;

void CreateResultsPanel(TZashiki& z) {
  z.PanelResult = Build<tk::Panel>(z, z.PanelMain, {17, 9, 432, 400, {}, " ", 0x004040});
  z.PanelResult->SetBevelWidth(2);
  tk::Panel* r = z.PanelResult;

  z.SBtnRPrn = Build<tk::SpeedButton>(
      z, r, {220, 12, 89, 22, MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver), "印刷", {},
             On(z, &TZashiki::SBtnRPrnClick)});
  z.SBtnRPrn->SetFlat(true);
  SetPrinterGlyph(z.SBtnRPrn);
  z.StaticTextR = Build<tk::StaticText>(
      z, r, {49, 9, 164, 33, MakeFont("ＤＦ祥南行書体W5", 29, true, true, tk::clPurple),
             "成績の記録 ", {}, On(z, &TZashiki::StaticTextRClick)});
  z.BtnReturn = Build<tk::Button>(z, r, {339, 9, 77, 32, MakeFont("ＤＦ祥南行書体W5", 24), "済み",
                                         {}, On(z, &TZashiki::BtnReturnClick)});

  z.PConRes = Build<tk::PageControl>(
      z, r, {9, 48, 412, 341, MakeFont("ＤＦ祥南行書体W5", 19, false, false, tk::clNavy)});
  z.PConRes->OnChange = On(z, &TZashiki::PConResChange);
  z.TSheetEnt = z.Own<tk::TabSheet>(z.PConRes, sj("登録所"));
  z.TSheetRec = z.Own<tk::TabSheet>(z.PConRes, sj("記録保管所"));
  z.TSheetOte = z.Own<tk::TabSheet>(z.PConRes, sj("お手つき取り調べ所"));
  const tk::Font sheet = MakeFont("ＭＳ Ｐゴシック", 16, true, true);
  z.TSheetEnt->SetFont(sheet);

  tk::TabSheet* e = z.TSheetEnt;
  const tk::Font maroon = MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clMaroon);
  z.StaticTextName = Build<tk::StaticText>(
      z, e, {28, 52, 102, 20, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clNavy), "あなたの名前"});
  z.EditN = Build<tk::Edit>(z, e, {144, 48, 149, 27, MakeFont("ＭＳ Ｐゴシック", 19, true), " "});
  z.BtnSave = Build<tk::Button>(z, e, {324, 40, 53, 45, sheet, "保存", {}, On(z, &TZashiki::BtnSaveClick)});
  z.StaticText21 = Build<tk::StaticText>(z, e, {64, 108, 101, 20, maroon, "今回の得点　"});
  z.LabelPoint = Build<tk::Label>(z, e, {180, 108, 18, 16, maroon, "00"});
  z.StaticTextOder = Build<tk::StaticText>(z, e, {64, 144, 89, 20, maroon, "現在の順位"});
  z.LabelOder = Build<tk::Label>(z, e, {180, 145, 18, 16, maroon, "00"});
  z.LabelDay = Build<tk::Label>(
      z, e, {60, 184, 51, 16, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clYellow), "年月日"});
  z.SBtnGomi = Build<tk::SpeedButton>(
      z, e, {24, 256, 23, 22, {}, nullptr, {}, On(z, &TZashiki::SBtnGomiClick)});
  SetBinGlyph(z.SBtnGomi);
  z.SBtnGomi->Hide();

  z.MemoR = Build<tk::Memo>(z, z.TSheetRec, {8, 4, 389, 297, MakeFont("ＭＳ 明朝", 15)});
  z.MemoOte = Build<tk::Memo>(
      z, z.TSheetOte, {4, 4, 389, 285, MakeFont("ＤＦ教科書体W4", 21, true, false, tk::clMaroon)});

  z.PanelResult->Hide();
}
