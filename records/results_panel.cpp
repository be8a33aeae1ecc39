// The controls of the results screen, laid over the board.
#include "app/glyphs.h"
#include "app/main.h"

using tk::MakeFont;

// Each control is made with its parent as owner, so the order runs from the panel to the page
// control, then its sheets, then what lies on them. The click and change handlers capture this and
// forward to member functions, so the form has to outlive its controls.
void TZashiki::CreateResultsPanel() {
  PanelResult = Own<tk::Panel>(PanelMain);
  // Bounds are x, y, width and height. The page control below ends at 9 + 412 = 421 and 48 + 341 =
  // 389, which keeps it within this 432 by 400 panel.
  PanelResult->SetBounds(17, 9, 432, 400);
  PanelResult->SetBevelWidth(2);
  PanelResult->SetCaption(sj(" "));
  PanelResult->SetColor(0x004040);

  SBtnRPrn = Own<tk::SpeedButton>(PanelResult);
  SBtnRPrn->SetBounds(220, 12, 89, 22);
  SBtnRPrn->SetFlat(true);
  SBtnRPrn->SetFont(MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver));
  SBtnRPrn->SetCaption(sj("印刷"));
  SetPrinterGlyph(SBtnRPrn);

  StaticTextR = Own<tk::StaticText>(PanelResult);
  StaticTextR->SetBounds(49, 9, 164, 33);
  StaticTextR->SetFont(MakeFont("ＤＦ祥南行書体W5", 29, true, true, tk::clPurple));
  StaticTextR->SetCaption(sj("成績の記録 "));
  StaticTextR->OnClick = [this](Object* s) { StaticTextRClick(s); };

  BtnReturn = Own<tk::Button>(PanelResult);
  BtnReturn->SetBounds(339, 9, 77, 32);
  BtnReturn->SetFont(MakeFont("ＤＦ祥南行書体W5", 24));
  BtnReturn->SetCaption(sj("済み"));
  BtnReturn->OnClick = [this](Object* s) { BtnReturnClick(s); };

  PConRes = Own<tk::PageControl>(PanelResult);
  PConRes->SetBounds(9, 48, 412, 341);
  PConRes->SetFont(MakeFont("ＤＦ祥南行書体W5", 19, false, false, tk::clNavy));
  PConRes->OnChange = [this](Object* s) { PConResChange(s); };
  TSheetEnt = Own<tk::TabSheet>(PConRes, sj("登録所"));
  TSheetRec = Own<tk::TabSheet>(PConRes, sj("記録保管所"));
  TSheetOte = Own<tk::TabSheet>(PConRes, sj("お手つき取り調べ所"));
  const tk::Font sheet = MakeFont("ＭＳ Ｐゴシック", 16, true, true);
  TSheetEnt->SetFont(sheet);

  // Returns the label it was given, so that one expression can create, place and store it. A
  // StaticText is passed as a Label pointer and comes back as one, so the members assigned from it
  // have to accept that type.
  auto caption = [](tk::Label* l, int x, int y, int w, int h, const tk::Font& f, const char* t) {
    l->SetBounds(x, y, w, h);
    l->SetFont(f);
    l->SetCaption(sj(t));
    return l;
  };
  const tk::Font maroon = MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clMaroon);
  StaticTextName = caption(Own<tk::StaticText>(TSheetEnt), 28, 52, 102, 20,
                           MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clNavy), "あなたの名前");
  EditN = Own<tk::Edit>(TSheetEnt);
  EditN->SetBounds(144, 48, 149, 27);
  EditN->SetFont(MakeFont("ＭＳ Ｐゴシック", 19, true));
  EditN->SetText(sj(" "));
  BtnSave = Own<tk::Button>(TSheetEnt);
  BtnSave->SetBounds(324, 40, 53, 45);
  BtnSave->SetFont(sheet);
  BtnSave->SetCaption(sj("保存"));
  BtnSave->OnClick = [this](Object* s) { BtnSaveClick(s); };
  StaticText21 = caption(Own<tk::StaticText>(TSheetEnt), 64, 108, 101, 20, maroon, "今回の得点　");
  // The "00" here and in LabelOder is only starting text; no score or rank is worked out while the
  // panel is built.
  LabelPoint = caption(Own<tk::Label>(TSheetEnt), 180, 108, 18, 16, maroon, "00");
  StaticTextOder = caption(Own<tk::StaticText>(TSheetEnt), 64, 144, 89, 20, maroon, "現在の順位");
  LabelOder = caption(Own<tk::Label>(TSheetEnt), 180, 145, 18, 16, maroon, "00");
  LabelDay = caption(Own<tk::Label>(TSheetEnt), 60, 184, 51, 16,
                     MakeFont("ＭＳ Ｐゴシック", 16, true, true, tk::clYellow), "年月日");
  SBtnGomi = Own<tk::SpeedButton>(TSheetEnt);
  SBtnGomi->SetBounds(24, 256, 23, 22);
  SetBinGlyph(SBtnGomi);
  // The button starts hidden, but its handler is connected below, so showing it is enough to make
  // it work.
  SBtnGomi->Hide();
  SBtnGomi->OnClick = [this](Object* s) { SBtnGomiClick(s); };

  MemoR = Own<tk::Memo>(TSheetRec);
  MemoR->SetBounds(8, 4, 389, 297);
  MemoR->SetFont(MakeFont("ＭＳ 明朝", 15));
  MemoOte = Own<tk::Memo>(TSheetOte);
  MemoOte->SetBounds(4, 4, 389, 285);
  MemoOte->SetFont(MakeFont("ＤＦ教科書体W4", 21, true, false, tk::clMaroon));

  // The finished panel is left hidden, so opening the results screen has to include showing it.
  PanelResult->Hide();
}
