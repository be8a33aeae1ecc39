/*
 * Keeps pointers to the range panel and its three radio groups, null until CreateRangePanel fills
 * them; a group's change handler deals anew through the side panel, then hides the panel.
 */
#pragma once
// The range and order options read by the deal.

#include "toolkit/choices.h"
#include "toolkit/controls.h"

class TZashiki;

class RangePanel {
 public:
  explicit RangePanel(TZashiki& window) : z(window) {}

  tk::Panel* PnlOfSet = nullptr;
  tk::RadioGroup* RGOfSet = nullptr;
  tk::RadioGroup* RGSquiz = nullptr;
  tk::RadioGroup* RGyomi = nullptr;

  // app/options/range_panel.cpp.
  void N18Click(tk::Object* Sender);
  void RGOfSetClick(tk::Object* Sender);
  void RGSquizClick(tk::Object* Sender);
  void RGyomiClick(tk::Object* Sender);
  void PnlOfSetClick(tk::Object* Sender);

 private:
  TZashiki& z;
};

void CreateRangePanel(TZashiki& z);
