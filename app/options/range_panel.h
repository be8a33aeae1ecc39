#pragma once
// The range and order options read by the deal.

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

class BoardArea;
class NewGame;

class RangePanel {
 public:
  // The panel lies over the board; a changed selection deals a new game.
  RangePanel(tk::Form& form, BoardArea& board, NewGame& newGame)
      : form_(form), board_(board), newGame_(newGame) {}

  tk::Panel* PnlOfSet = nullptr;
  tk::RadioGroup* RGOfSet = nullptr;
  tk::RadioGroup* RGSquiz = nullptr;
  tk::RadioGroup* RGyomi = nullptr;

  void Create();

  // app/options/range_panel.cpp.
  void N18Click(tk::Object* Sender);
  void RGOfSetClick(tk::Object* Sender);
  void RGSquizClick(tk::Object* Sender);
  void RGyomiClick(tk::Object* Sender);
  void PnlOfSetClick(tk::Object* Sender);

  // What the deal reads: the range's item (0 all, 1..4 the forty-poem ranges), and whether
  // the cards and the readings are in order rather than shuffled.
  int Range() const { return RGOfSet->ItemIndex(); }
  bool CardsInOrder() const { return RGSquiz->ItemIndex() == 1; }
  bool ReadingsInOrder() const { return RGyomi->ItemIndex() == 1; }
  // Whether the panel is up, for Esc, which closes the panel on top.
  bool Shown() const { return PnlOfSet->Visible(); }

 private:
  tk::Form& form_;
  BoardArea& board_;
  NewGame& newGame_;
};
