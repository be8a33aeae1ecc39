#pragma once
// The instructions panel: key settings of the two-player mode, instructions, about.

#include <array>

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/image.h"
#include "toolkit/text_memo.h"

class TZashiki;

class InstructionsPanel {
 public:
  explicit InstructionsPanel(TZashiki& window) : z(window) {}

  tk::Panel* PanelKey = nullptr;
  tk::StaticText* StaticText1 = nullptr;
  tk::Label* PLblTitle = nullptr;
  tk::SpeedButton* SBtnKPrn = nullptr;
  tk::SpeedButton* SpeedButton3 = nullptr;
  tk::PageControl* PageKEY = nullptr;
  tk::TabSheet* KTabSheetKEY = nullptr;
  tk::TabSheet* TabSheetMY = nullptr;
  tk::TabSheet* KTabSheetCon = nullptr;
  tk::TabSheet* TabSheetFeatures = nullptr;  // "練習と記録", after the given three
  // Key tab: player A
  tk::StaticText* StaticText3 = nullptr;
  tk::Image* ImgC1 = nullptr;
  tk::Edit* EditU1 = nullptr;
  tk::StaticText* StaticText7 = nullptr;
  tk::Edit* EditL1 = nullptr;
  tk::StaticText* StaticText8 = nullptr;
  tk::StaticText* StaticText10 = nullptr;
  tk::Edit* EditR1 = nullptr;
  tk::StaticText* StaticText9 = nullptr;
  tk::Edit* EditD1 = nullptr;
  tk::StaticText* StaticText15 = nullptr;
  tk::Edit* EditKet1 = nullptr;
  // Key tab: player B
  tk::StaticText* StaticText4 = nullptr;
  tk::Image* ImgC2 = nullptr;
  tk::Edit* EditU2 = nullptr;
  tk::StaticText* StaticText12 = nullptr;
  tk::Edit* EditL2 = nullptr;
  tk::StaticText* StaticText11 = nullptr;
  tk::StaticText* StaticText13 = nullptr;
  tk::Edit* EditR2 = nullptr;
  tk::StaticText* StaticText14 = nullptr;
  tk::Edit* EditD2 = nullptr;
  tk::StaticText* StaticText16 = nullptr;
  tk::Edit* EditKet2 = nullptr;
  // Instructions tab
  tk::TextMemo* MemoKihon = nullptr;
  // Practice and record tab: what the game has beyond the given pages
  tk::TextMemo* MemoFeatures = nullptr;
  // About tab
  tk::Label* Label1 = nullptr;
  tk::Label* Label2 = nullptr;

  // Opening, the tabs and closing: app/instructions/instructions_panel.cpp.
  void N11Click(tk::Object* Sender);
  void N15Click(tk::Object* Sender);
  void PageKEYChange(tk::Object* Sender);
  void SpeedButton3Click(tk::Object* Sender);
  // The key map and the key fields: app/instructions/key_map.cpp.
  void Keys();
  void KeysR();
  // Printing the instructions: app/printing/print_lists.cpp.
  void SBtnKPrnClick(tk::Object* Sender);

  // The key panel's place at the present screen size: app/instructions/instructions_panel.cpp.
  void PlaceKeyPanel(int x, int y);
  // Whether the panel is up, for Esc, which closes the panel on top.
  bool Shown() const { return PanelKey->Visible(); }

 private:
  TZashiki& z;
};

void CreateInstructionsPanel(TZashiki& z);

// The ten key fields in key-map order: player A right, left, down, up, select, then B.
std::array<tk::Edit*, 10> KeyFields(TZashiki& z);
