#pragma once
// The results screen laid over the board: name entry, ranking list, wrong-touch log.

#include <vector>

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"

class TZashiki;

class ResultsScreen {
 public:
  explicit ResultsScreen(TZashiki& window) : z(window) {}

  tk::Panel* PanelResult = nullptr;
  tk::SpeedButton* SBtnRPrn = nullptr;
  tk::StaticText* StaticTextR = nullptr;
  tk::Button* BtnReturn = nullptr;
  tk::PageControl* PConRes = nullptr;
  tk::TabSheet* TSheetEnt = nullptr;
  tk::StaticText* StaticTextName = nullptr;
  tk::Edit* EditN = nullptr;
  tk::Button* BtnSave = nullptr;
  tk::StaticText* StaticText21 = nullptr;
  tk::Label* LabelPoint = nullptr;
  tk::StaticText* StaticTextOder = nullptr;
  tk::Label* LabelOder = nullptr;
  tk::Label* LabelDay = nullptr;
  tk::SpeedButton* SBtnGomi = nullptr;
  tk::TabSheet* TSheetRec = nullptr;
  tk::Memo* MemoR = nullptr;
  tk::TabSheet* TSheetOte = nullptr;
  tk::Memo* MemoOte = nullptr;

  // The screen: app/results/results_screen.cpp.
  void SBtnResClick(tk::Object* Sender);
  void PConResChange(tk::Object* Sender);
  void BtnSaveClick(tk::Object* Sender);
  void StaticTextRClick(tk::Object* Sender);
  void SBtnGomiClick(tk::Object* Sender);
  void BtnReturnClick(tk::Object* Sender);
  void Order();
  void Disp();
  // The record file: app/results/record_file.cpp.
  void ResLD();
  void ResSV();
  void ResSVErased();  // after 全消去: the file's results are erased too, not merged back
  // The poem CSV export: app/results/csv_export.cpp.
  void SBtextClick(tk::Object* Sender);
  // Printing the wrong-touch log: app/printing/print_lists.cpp.
  void SBtnRPrnClick(tk::Object* Sender);

  // The wrong-touch log, for a new game and the match.
  void ClearWrongTouchLog() { MemoOte->Clear(); }
  void AddToWrongTouchLog(const std::vector<Text>& lines) { MemoOte->AddLines(lines); }
  // Whether the screen is up, for Esc, which closes the panel on top.
  bool Shown() const { return PanelResult->Visible(); }

 private:
  TZashiki& z;
};

void CreateResultsPanel(TZashiki& z);
