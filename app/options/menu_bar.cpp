// The main menu bar.
#include "app/options/menu_bar.h"

#include "app/common/build.h"
#include "app/main.h"

void CreateMenuBar(TZashiki& z) {
  z.MainMenu = z.Own<tk::MainMenu>();
  z.N1 = z.Own<tk::MenuItem>(z.MainMenu, nullptr, sj("ファイル"));
  z.Exit2 = z.Own<tk::MenuItem>(z.MainMenu, z.N1, sj("終了"));
  z.Exit2->OnClick = On(z, &TZashiki::Exit2Click);
  z.SetMenu(z.MainMenu);
}
