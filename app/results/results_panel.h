#pragma once
// The results screen laid over the board: name entry, ranking list, wrong-touch log.

#include "toolkit/choices.h"
#include "toolkit/controls.h"

class TZashiki;

struct ResultsControls {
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
};

void CreateResultsPanel(TZashiki& z);
