#pragma once
// The registration panel of the two-player mode: the two players' name lists and "OK".

#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/ok_button.h"

class TZashiki;

class RegistrationPanel {
 public:
  explicit RegistrationPanel(TZashiki& window) : z(window) {}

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

  // The opponent modes and the names: app/players/registration_panel.cpp.
  void N19Click(tk::Object* Sender);
  void N10Click(tk::Object* Sender);
  void BBtnOKClick(tk::Object* Sender);
  void BtnEntAClick(tk::Object* Sender);
  void BtnEntBClick(tk::Object* Sender);
  void BtnEraseAClick(tk::Object* Sender);
  void BtnEraseBClick(tk::Object* Sender);

 private:
  TZashiki& z;
};

void CreateRegistrationPanel(TZashiki& z);
// Player B's score controls and the panel's 北 label: shown with two players, hidden
// against the computer.
void ShowPlayerB(TZashiki& z, bool on);
