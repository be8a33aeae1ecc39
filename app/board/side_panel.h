#pragma once
// The side panel: reader display, poem number, buttons and the illustration.

#include "toolkit/controls.h"
#include "toolkit/image.h"

class TZashiki;

struct SidePanelControls {
  tk::Panel* PanelSub = nullptr;
  tk::Image* IU = nullptr;
  tk::Bevel* Bevel2 = nullptr;
  tk::StaticText* SText4 = nullptr;
  tk::Label* LabelN = nullptr;
  tk::SpeedButton* SBtext = nullptr;
  tk::Button* BtnStart = nullptr;
  tk::Button* BtnAns = nullptr;
  tk::SpeedButton* SBtnRes = nullptr;
  tk::Button* BtnPrn = nullptr;
  tk::Image* ImgS = nullptr;
  tk::Button* BtnHuda = nullptr;
  tk::Button* BtnExit = nullptr;
};

void CreateSidePanel(TZashiki& z);
