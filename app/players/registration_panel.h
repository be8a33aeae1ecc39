#pragma once
// The registration panel of the two-player mode: the two players' name lists and "OK".

#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/ok_button.h"

class TZashiki;

struct RegistrationControls {
  tk::Panel* PanelEnt = nullptr;
  tk::Bevel* Bevel1 = nullptr;
  tk::StaticText* STextEnt = nullptr;
  tk::StaticText* STextA = nullptr;
  tk::ComboBox* CBoxA = nullptr;
  tk::Button* BtnEntA = nullptr;
  tk::Button* BtnEraseA = nullptr;
  tk::StaticText* STextB = nullptr;
  tk::ComboBox* CBoxB = nullptr;
  tk::Button* BtnEntB = nullptr;
  tk::Button* BtnEraseB = nullptr;
  tk::OkButton* BBtnOK = nullptr;
};

void CreateRegistrationPanel(TZashiki& z);
// Player B's score controls and the panel's 北 label: shown with two players, hidden
// against the computer.
void ShowPlayerB(TZashiki& z, bool on);
