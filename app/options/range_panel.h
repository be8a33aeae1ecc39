#pragma once
// The range and order options read by the deal.

#include "toolkit/choices.h"
#include "toolkit/controls.h"

class TZashiki;

struct RangePanelControls {
  tk::Panel* PnlOfSet = nullptr;
  tk::RadioGroup* RGOfSet = nullptr;
  tk::RadioGroup* RGSquiz = nullptr;
  tk::RadioGroup* RGyomi = nullptr;
};

void CreateRangePanel(TZashiki& z);
