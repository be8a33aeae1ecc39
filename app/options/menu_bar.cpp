// The main menu bar: every menu and item, in order, captions exactly as shown to the user
// (in English, their translations).
#include "app/options/menu_bar.h"

#include <string>
#include <utility>

#include "app/common/build.h"
#include "app/main.h"
#include "toolkit/translation.h"

namespace {

tk::MenuItem* Menu(TZashiki& z, const std::string& caption) {
  return z.Own<tk::MenuItem>(z.menus.MainMenu, nullptr, sj(caption));
}

tk::MenuItem* Item(TZashiki& z, tk::MenuItem* menu, const std::string& caption,
                   tk::Notify click = {}) {
  auto* item = z.Own<tk::MenuItem>(z.menus.MainMenu, menu, sj(caption));
  item->OnClick = std::move(click);
  return item;
}

}  // namespace

void CreateMenuBar(TZashiki& z) {
  z.menus.MainMenu = z.Own<tk::MainMenu>();

  z.menus.N1 = Menu(z, Tr("Menus", "画面"));
  z.menus.N3 = Item(z, z.menus.N1, Tr("Menus", "画面の大きさ"), On(z.menus, &MenuBar::N3Click));
  z.menus.N5 = Item(z, z.menus.N1, Tr("Menus", "取札(ON/OFF)"), On(z.menus, &MenuBar::N5Click));
  z.menus.MemoPrn = Item(z, z.menus.N1, Tr("Menus", "一覧印刷"));
  z.menus.Exit2 = Item(z, z.menus.N1, Tr("Menus", "終了"), On(z, &TZashiki::Exit2Click));

  z.menus.N2 = Menu(z, Tr("Menus", "形式"));
  z.menus.N6 = Item(z, z.menus.N2, Tr("Menus", "上の句→下の句"), On(z.menus, &MenuBar::N6Click));
  z.menus.N7 = Item(z, z.menus.N2, Tr("Menus", "下の句→上の句"), On(z.menus, &MenuBar::N7Click));
  z.menus.N8 =
      Item(z, z.menus.N2, Tr("Menus", "決まり字（上の句）"), On(z.menus, &MenuBar::N8Click));
  z.menus.N9 =
      Item(z, z.menus.N2, Tr("Menus", "決まり字（下の句）"), On(z.menus, &MenuBar::N9Click));
  z.menus.N13 =
      Item(z, z.menus.N2, Tr("Menus", "学習モードＯＮ／ＯＦＦ"), On(z.menus, &MenuBar::N13Click));
  z.menus.N18 = Item(z, z.menus.N2, Tr("Menus", "歌の範囲"), On(z.range, &RangePanel::N18Click));

  z.menus.N14 = Menu(z, Tr("Menus", "対戦"));
  z.menus.N10 = Item(z, z.menus.N14, Tr("Menus", "コンピュータ の強さ"),
                     On(z.registration, &RegistrationPanel::N10Click));
  z.menus.N19 = Item(z, z.menus.N14, Tr("Menus", "人間相手"),
                     On(z.registration, &RegistrationPanel::N19Click));

  z.menus.N16 = Menu(z, Tr("Menus", "ｵﾌﾟｼｮﾝ"));
  z.menus.N12 = Item(z, z.menus.N16, Tr("Menus", "挿し絵"), On(z.menus, &MenuBar::N12Click));
  z.menus.Font1 = Item(z, z.menus.N16, Tr("Menus", "フォント "), On(z.menus, &MenuBar::Font1Click));
  z.menus.N17 =
      Item(z, z.menus.N16, Tr("Menus", "漢字／ひらかな"), On(z.menus, &MenuBar::N17Click));
  z.menus.N20 = Item(z, z.menus.N16, Tr("Menus", "決まり字"));
  z.menus.N4 = Item(z, z.menus.N16, Tr("Menus", "サウンド"), On(z.sounds, &SoundPlayers::N4Click));

  z.menus.N21 = Menu(z, Tr("Menus", "操作"));
  z.menus.N15 = Item(z, z.menus.N21, Tr("Menus", "キーボード"),
                     On(z.instructions, &InstructionsPanel::N15Click));
  z.menus.N22 = Item(z, z.menus.N21, Tr("Menus", "マウス"));
  z.menus.N23 = Item(z, z.menus.N21, Tr("Menus", "両方"));

  z.menus.N25 = Menu(z, Tr("Menus", "音楽"));
  z.menus.N24 =
      Item(z, z.menus.N25, Tr("Menus", "ＯＮ／ＯＦＦ"), On(z.sounds, &SoundPlayers::N24Click));

  z.menus.N26 = Menu(z, Tr("Menus", "ﾍﾙﾌﾟ"));
  z.menus.N11 =
      Item(z, z.menus.N26, Tr("Menus", "説明"), On(z.instructions, &InstructionsPanel::N11Click));

  z.SetMenu(z.menus.MainMenu);
}
