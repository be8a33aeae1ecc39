#pragma once
// The registration panel of the two-player mode: the two players' name lists and "OK".

#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/ok_button.h"

class BoardArea;
class CursorSprites;
class ScoreStrip;
class TCpanel;
struct GameOptions;

class RegistrationPanel {
 public:
  // The panel lies over the board; the opponent mode and the names are the options'; the
  // players' sprites and names are shown on the score strip; against the computer the
  // control panel (made at start-up) is where its strength is chosen.
  RegistrationPanel(tk::Form& form, BoardArea& board, GameOptions& options,
                    CursorSprites& sprites, ScoreStrip& strip, TCpanel* const& controlPanel)
      : form_(form), board_(board), options_(options), sprites_(sprites), strip_(strip),
        controlPanel_(controlPanel) {}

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

  void Create();

  // The opponent modes and the names: app/players/registration_panel.cpp.
  void N19Click(tk::Object* Sender);
  void N10Click(tk::Object* Sender);
  void BBtnOKClick(tk::Object* Sender);
  void BtnEntAClick(tk::Object* Sender);
  void BtnEntBClick(tk::Object* Sender);
  void BtnEraseAClick(tk::Object* Sender);
  void BtnEraseBClick(tk::Object* Sender);

  // Player B's score controls and the panel's 北 label: shown with two players, hidden
  // against the computer.
  void ShowPlayerB(bool on);
  // The panel put away without taking its names, as the first game's deal does.
  void Close();
  // Whether the panel is up, for Esc, which closes the panel on top.
  bool Shown() const { return PanelEnt->Visible(); }

 private:
  tk::ComboBox* BuildNameBox(int x, int y);

  tk::Form& form_;
  BoardArea& board_;
  GameOptions& options_;
  CursorSprites& sprites_;
  ScoreStrip& strip_;
  TCpanel* const& controlPanel_;
};
