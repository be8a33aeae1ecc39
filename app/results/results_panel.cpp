// The controls of the results screen, laid over the board.
#include "app/results/results_panel.h"

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "toolkit/translation.h"

using tk::MakeFont;

void CreateResultsPanel(ResultsScreen& screen, tk::Form& owner, tk::Control* over) {
  screen.PanelResult = Build<tk::Panel>(owner, over, {17, 9, 432, 400, {}, " ", 0x004040});
  screen.PanelResult->SetBevelWidth(2);
  tk::Panel* r = screen.PanelResult;

  screen.SBtnRPrn =
      Build<tk::SpeedButton>(owner, r,
                             {220,
                              12,
                              89,
                              22,
                              MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver),
                              Tr("Results", "印刷"),
                              {},
                              On(screen, &ResultsScreen::SBtnRPrnClick)});
  screen.SBtnRPrn->SetFlat(true);
  SetPrinterGlyph(screen.SBtnRPrn);
  screen.StaticTextR =
      Build<tk::StaticText>(owner, r,
                            {49,
                             9,
                             164,
                             33,
                             MakeFont("ＤＦ祥南行書体W5", 29, true, true, tk::clPurple),
                             Tr("Results", "成績の記録") + " ",
                             {},
                             On(screen, &ResultsScreen::StaticTextRClick)});
  screen.BtnReturn =
      Build<tk::Button>(owner, r,
                        {339,
                         9,
                         77,
                         32,
                         MakeFont("ＤＦ祥南行書体W5", 24),
                         Tr("Results", "済み"),
                         {},
                         On(screen, &ResultsScreen::BtnReturnClick)});

  screen.PConRes = Build<tk::PageControl>(
      owner, r, {9, 48, 412, 341, MakeFont("ＤＦ祥南行書体W5", 19, false, false, tk::clNavy)});
  screen.PConRes->OnChange = On(screen, &ResultsScreen::PConResChange);
  screen.TSheetEnt =
      owner.Own<tk::TabSheet>(screen.PConRes, sj(Tr("Results", "登録所")));
  screen.TSheetRec =
      owner.Own<tk::TabSheet>(screen.PConRes, sj(Tr("Results", "記録保管所")));
  screen.TSheetOte =
      owner.Own<tk::TabSheet>(screen.PConRes, sj(Tr("Results", "お手つき取り調べ所")));
  const tk::Font sheet = MakeFont("ＭＳ Ｐゴシック", 16, true, true);
  screen.TSheetEnt->SetFont(sheet);

  tk::TabSheet* e = screen.TSheetEnt;
  const tk::Font maroon = MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clMaroon);
  screen.StaticTextName = Build<tk::StaticText>(
      owner, e,
      {28, 52, 102, 20, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clNavy),
       Tr("Results", "あなたの名前")});
  screen.EditN =
      Build<tk::Edit>(owner, e, {144, 48, 149, 27, MakeFont("ＭＳ Ｐゴシック", 19, true), " "});
  screen.BtnSave = Build<tk::Button>(owner, e,
                                              {324,
                                               40,
                                               53,
                                               45,
                                               sheet,
                                               Tr("Results", "保存"),
                                               {},
                                               On(screen, &ResultsScreen::BtnSaveClick)});
  screen.StaticText21 =
      Build<tk::StaticText>(owner, e, {64, 108, 101, 20, maroon, Tr("Results", "今回の得点") + "　"});
  screen.LabelPoint = Build<tk::Label>(owner, e, {180, 108, 18, 16, maroon, "00"});
  screen.StaticTextOder =
      Build<tk::StaticText>(owner, e, {64, 144, 89, 20, maroon, Tr("Results", "現在の順位")});
  screen.LabelOder = Build<tk::Label>(owner, e, {180, 145, 18, 16, maroon, "00"});
  screen.LabelDay = Build<tk::Label>(
      owner, e,
      {60, 184, 51, 16, MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clYellow), Tr("Results", "年月日")});
  screen.SBtnGomi = Build<tk::SpeedButton>(
      owner, e, {24, 256, 23, 22, {}, nullptr, {}, On(screen, &ResultsScreen::SBtnGomiClick)});
  SetBinGlyph(screen.SBtnGomi);
  screen.SBtnGomi->Hide();

  screen.MemoR =
      Build<tk::Memo>(owner, screen.TSheetRec, {8, 4, 389, 297, MakeFont("ＭＳ 明朝", 15)});
  screen.MemoOte =
      Build<tk::Memo>(owner, screen.TSheetOte,
                      {4, 4, 389, 285, MakeFont("ＤＦ教科書体W4", 21, true, false, tk::clMaroon)});

  screen.PanelResult->Hide();
}
