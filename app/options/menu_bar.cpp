// The main menu bar: every menu and item, in order, captions exactly as shown to the user
// (in English, their translations).
#include "app/options/menu_bar.h"

#include <string>
#include <utility>

#include "app/common/build.h"
#include "app/instructions/instructions_panel.h"
#include "app/options/range_panel.h"
#include "app/players/registration_panel.h"
#include "app/sound/sound.h"
#include "toolkit/translation.h"

// Builds the menu bar as a two-level tree: Menu makes a heading with no parent, and Item hangs an
// entry under one and gives it its click. Create calls them in the order of the bar and then hands
// the finished menu to the form. Clicks go either to MenuBar's own handlers or straight to the
// panels and sound players that p_ refers to, so those must outlive the menu.
tk::MenuItem* MenuBar::Menu(const std::string& caption) {
  return p_.form.Own<tk::MenuItem>(MainMenu, nullptr, sj(caption));
}

tk::MenuItem* MenuBar::Item(tk::MenuItem* menu, const std::string& caption, tk::Notify click) {
  auto* item = p_.form.Own<tk::MenuItem>(MainMenu, menu, sj(caption));
  // Entries made without a click get the empty default, so choosing them runs no handler here.
  item->OnClick = std::move(click);
  return item;
}

void MenuBar::Create(tk::Notify exit) {
  // Made first, since Menu and Item pass MainMenu on for each entry they create.
  MainMenu = p_.form.Own<tk::MainMenu>();

  N1 = Menu(Tr("Menus", "画面"));
  N3 = Item(N1, Tr("Menus", "画面の大きさ"), On(*this, &MenuBar::N3Click));
  N5 = Item(N1, Tr("Menus", "取札(ON/OFF)"), On(*this, &MenuBar::N5Click));
  MemoPrn = Item(N1, Tr("Menus", "一覧印刷"));
  // `exit` is moved from here and must not be used further down.
  Exit2 = Item(N1, Tr("Menus", "終了"), std::move(exit));

  N2 = Menu(Tr("Menus", "形式"));
  N6 = Item(N2, Tr("Menus", "上の句→下の句"), On(*this, &MenuBar::N6Click));
  N7 = Item(N2, Tr("Menus", "下の句→上の句"), On(*this, &MenuBar::N7Click));
  N8 =
      Item(N2, Tr("Menus", "決まり字（上の句）"), On(*this, &MenuBar::N8Click));
  N9 =
      Item(N2, Tr("Menus", "決まり字（下の句）"), On(*this, &MenuBar::N9Click));
  N13 =
      Item(N2, Tr("Menus", "学習モードＯＮ／ＯＦＦ"), On(*this, &MenuBar::N13Click));
  N18 = Item(N2, Tr("Menus", "歌の範囲"), On(p_.range, &RangePanel::N18Click));

  N14 = Menu(Tr("Menus", "対戦"));
  N10 = Item(N14, Tr("Menus", "コンピュータ の強さ"),
                     On(p_.registration, &RegistrationPanel::N10Click));
  N19 = Item(N14, Tr("Menus", "人間相手"),
                     On(p_.registration, &RegistrationPanel::N19Click));

  N16 = Menu(Tr("Menus", "ｵﾌﾟｼｮﾝ"));
  N12 = Item(N16, Tr("Menus", "挿し絵"), On(*this, &MenuBar::N12Click));
  Font1 = Item(N16, Tr("Menus", "フォント "), On(*this, &MenuBar::Font1Click));
  N17 =
      Item(N16, Tr("Menus", "漢字／ひらかな"), On(*this, &MenuBar::N17Click));
  N20 = Item(N16, Tr("Menus", "決まり字"));
  N4 = Item(N16, Tr("Menus", "サウンド"), On(p_.sounds, &SoundPlayers::N4Click));

  N21 = Menu(Tr("Menus", "操作"));
  N15 = Item(N21, Tr("Menus", "キーボード"),
                     On(p_.instructions, &InstructionsPanel::N15Click));
  N22 = Item(N21, Tr("Menus", "マウス"));
  N23 = Item(N21, Tr("Menus", "両方"));

  N25 = Menu(Tr("Menus", "音楽"));
  N24 =
      Item(N25, Tr("Menus", "ＯＮ／ＯＦＦ"), On(p_.sounds, &SoundPlayers::N24Click));

  N26 = Menu(Tr("Menus", "ﾍﾙﾌﾟ"));
  // ShowInstructions triggers this entry, so it needs Create to have run and this click to stay in
  // place.
  N11 =
      Item(N26, Tr("Menus", "説明"), On(p_.instructions, &InstructionsPanel::N11Click));

  // NewGameItem and StartItem are still null at this point; CreateShortcuts adds entries later,
  // once the panels exist.
  p_.form.SetMenu(MainMenu);
}
