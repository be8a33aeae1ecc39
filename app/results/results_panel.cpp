// The controls of the results screen, laid over the board.
#include "app/results/results_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/main.h"
#include "toolkit/translation.h"

using tk::MakeFont;

// Builds the results screen as a hidden panel on the board: a top row with print, title and
// return, and below it a page control with three sheets. The window z is the owner, while the
// pointers are kept in z.resultsScreen, whose methods answer the clicks. z.board.PanelMain must
// exist before the call, and each parent here is made before its children. CloseTopPanel counts on
// this panel lying below the others it lists.
void CreateResultsPanel(TZashiki& z) {
  z.resultsScreen.PanelResult =
      Build<tk::Panel>(z, z.board.PanelMain, {17, 9, 432, 400, {}, " ", 0x004040});
  z.resultsScreen.PanelResult->SetBevelWidth(2);
  tk::Panel* r = z.resultsScreen.PanelResult;

  // Stands outside the page control, so it is there whichever sheet is open, but its handler
  // prints only the lines of MemoOte.
  z.resultsScreen.SBtnRPrn =
      Build<tk::SpeedButton>(z, r,
                             {220,
                              12,
                              89,
                              22,
                              MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver),
                              Tr("Results", "印刷"),
                              {},
                              On(z.resultsScreen, &ResultsScreen::SBtnRPrnClick)});
  z.resultsScreen.SBtnRPrn->SetFlat(true);
  SetPrinterGlyph(z.resultsScreen.SBtnRPrn);
  // The space is added after the translation is looked up, so the key stays the bare title.
  z.resultsScreen.StaticTextR =
      Build<tk::StaticText>(z, r,
                            {49,
                             9,
                             164,
                             33,
                             MakeFont("ＤＦ祥南行書体W5", 29, true, true, tk::clPurple),
                             Tr("Results", "成績の記録") + " ",
                             {},
                             On(z.resultsScreen, &ResultsScreen::StaticTextRClick)});
  z.resultsScreen.BtnReturn =
      Build<tk::Button>(z, r,
                        {339,
                         9,
                         77,
                         32,
                         MakeFont("ＤＦ祥南行書体W5", 24),
                         Tr("Results", "済み"),
                         {},
                         On(z.resultsScreen, &ResultsScreen::BtnReturnClick)});

  // Ends at 9 + 412 = 421 across and 48 + 341 = 389 down, which leaves 11 of the panel's 432 by
  // 400 on both sides.
  z.resultsScreen.PConRes = Build<tk::PageControl>(
      z, r, {9, 48, 412, 341, MakeFont("ＤＦ祥南行書体W5", 19, false, false, tk::clNavy)});
  z.resultsScreen.PConRes->OnChange = On(z.resultsScreen, &ResultsScreen::PConResChange);
  // The sheets get a caption but no bounds. Own is given the caption already converted by sj,
  // while Build takes the result of Tr as it is.
  z.resultsScreen.TSheetEnt =
      z.Own<tk::TabSheet>(z.resultsScreen.PConRes, sj(Tr("Results", "登録所")));
  z.resultsScreen.TSheetRec =
      z.Own<tk::TabSheet>(z.resultsScreen.PConRes, sj(Tr("Results", "記録保管所")));
  z.resultsScreen.TSheetOte =
      z.Own<tk::TabSheet>(z.resultsScreen.PConRes, sj(Tr("Results", "お手つき取り調べ所")));
  const tk::Font sheet = MakeFont("ＭＳ Ｐゴシック", 16, true, true);
  z.resultsScreen.TSheetEnt->SetFont(sheet);

  tk::TabSheet* e = z.resultsScreen.TSheetEnt;
  const tk::Font maroon = MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clMaroon);
  // Label, edit field and save button share one row though their heights differ: their middles lie
  // at 52 + 10 = 62, 48 + 13.5 = 61.5 and 40 + 22.5 = 62.5.
  z.resultsScreen.StaticTextName = Build<tk::StaticText>(
      z, e,
      {28, 52, 102, 20, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clNavy),
       Tr("Results", "あなたの名前")});
  z.resultsScreen.EditN =
      Build<tk::Edit>(z, e, {144, 48, 149, 27, MakeFont("ＭＳ Ｐゴシック", 19, true), " "});
  z.resultsScreen.BtnSave = Build<tk::Button>(z, e,
                                              {324,
                                               40,
                                               53,
                                               45,
                                               sheet,
                                               Tr("Results", "保存"),
                                               {},
                                               On(z.resultsScreen, &ResultsScreen::BtnSaveClick)});
  z.resultsScreen.StaticText21 =
      Build<tk::StaticText>(z, e, {64, 108, 101, 20, maroon, Tr("Results", "今回の得点") + "　"});
  // "00" is only the starting text, as it is for LabelOder below; both values start at x = 180,
  // clear of the captions, which end at 165 and 153.
  z.resultsScreen.LabelPoint = Build<tk::Label>(z, e, {180, 108, 18, 16, maroon, "00"});
  z.resultsScreen.StaticTextOder =
      Build<tk::StaticText>(z, e, {64, 144, 89, 20, maroon, Tr("Results", "現在の順位")});
  z.resultsScreen.LabelOder = Build<tk::Label>(z, e, {180, 145, 18, 16, maroon, "00"});
  z.resultsScreen.LabelDay = Build<tk::Label>(
      z, e,
      {60, 184, 51, 16, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clYellow), Tr("Results", "年月日")});
  z.resultsScreen.SBtnGomi = Build<tk::SpeedButton>(
      z, e, {24, 256, 23, 22, {}, nullptr, {}, On(z.resultsScreen, &ResultsScreen::SBtnGomiClick)});
  SetBinGlyph(z.resultsScreen.SBtnGomi);
  // Starts hidden, so the erase handler behind the bin cannot be reached by a click until the
  // button is shown.
  z.resultsScreen.SBtnGomi->Hide();

  z.resultsScreen.MemoR =
      Build<tk::Memo>(z, z.resultsScreen.TSheetRec, {8, 4, 389, 297, MakeFont("ＭＳ 明朝", 15)});
  // SBtnRPrnClick prints these lines one by one behind an indent, so a change to how the text is
  // laid out here also changes the printed sheet.
  z.resultsScreen.MemoOte =
      Build<tk::Memo>(z, z.resultsScreen.TSheetOte,
                      {4, 4, 389, 285, MakeFont("ＤＦ教科書体W4", 21, true, false, tk::clMaroon)});

  // Left visible, the panel would cover part of the board from the start.
  z.resultsScreen.PanelResult->Hide();
}
