#pragma once
// The main menu bar and its items.

#include "toolkit/menu.h"

class TZashiki;

struct MenuControls {
  tk::MainMenu* MainMenu = nullptr;
  tk::MenuItem* N1 = nullptr;     // the file menu
  tk::MenuItem* Exit2 = nullptr;  // "終了"
};

void CreateMenuBar(TZashiki& z);
