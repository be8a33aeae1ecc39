// The main menu bar: every menu and item, in order, captions exactly as shown to the user.
#include "app/options/menu_bar.h"

#include <utility>

#include "app/common/build.h"
#include "app/main.h"

namespace {

tk::MenuItem* Menu(TZashiki& z, const char* caption) {
  return z.Own<tk::MenuItem>(z.MainMenu, nullptr, sj(caption));
}

tk::MenuItem* Item(TZashiki& z, tk::MenuItem* menu, const char* caption, tk::Notify click = {}) {
  auto* item = z.Own<tk::MenuItem>(z.MainMenu, menu, sj(caption));
  item->OnClick = std::move(click);
  return item;
}

}  // namespace

void CreateMenuBar(TZashiki& z) {
  z.MainMenu = z.Own<tk::MainMenu>();

  z.N1 = Menu(z, "画面");
  z.N3 = Item(z, z.N1, "画面の大きさ", On(z, &TZashiki::N3Click));
  z.N5 = Item(z, z.N1, "取札(ON/OFF)", On(z, &TZashiki::N5Click));
  z.MemoPrn = Item(z, z.N1, "一覧印刷");
  z.Exit2 = Item(z, z.N1, "終了", On(z, &TZashiki::Exit2Click));

  z.N2 = Menu(z, "形式");
  z.N6 = Item(z, z.N2, "上の句→下の句", On(z, &TZashiki::N6Click));
  z.N7 = Item(z, z.N2, "下の句→上の句", On(z, &TZashiki::N7Click));
  z.N8 = Item(z, z.N2, "決まり字（上の句）", On(z, &TZashiki::N8Click));
  z.N9 = Item(z, z.N2, "決まり字（下の句）", On(z, &TZashiki::N9Click));
  z.N13 = Item(z, z.N2, "学習モードＯＮ／ＯＦＦ", On(z, &TZashiki::N13Click));
  z.N18 = Item(z, z.N2, "歌の範囲", On(z, &TZashiki::N18Click));

  z.N14 = Menu(z, "対戦");
  z.N10 = Item(z, z.N14, "コンピュータ の強さ", On(z, &TZashiki::N10Click));
  z.N19 = Item(z, z.N14, "人間相手", On(z, &TZashiki::N19Click));

  z.N16 = Menu(z, "ｵﾌﾟｼｮﾝ");
  z.N12 = Item(z, z.N16, "挿し絵", On(z, &TZashiki::N12Click));
  z.Font1 = Item(z, z.N16, "フォント ", On(z, &TZashiki::Font1Click));
  z.N17 = Item(z, z.N16, "漢字／ひらかな", On(z, &TZashiki::N17Click));
  z.N20 = Item(z, z.N16, "決まり字");
  z.N4 = Item(z, z.N16, "サウンド", On(z, &TZashiki::N4Click));

  z.N21 = Menu(z, "操作");
  z.N15 = Item(z, z.N21, "キーボード", On(z, &TZashiki::N15Click));
  z.N22 = Item(z, z.N21, "マウス");
  z.N23 = Item(z, z.N21, "両方");

  z.N25 = Menu(z, "音楽");
  z.N24 = Item(z, z.N25, "ＯＮ／ＯＦＦ", On(z, &TZashiki::N24Click));

  z.N26 = Menu(z, "ﾍﾙﾌﾟ");
  z.N11 = Item(z, z.N26, "説明", On(z, &TZashiki::N11Click));

  z.SetMenu(z.MainMenu);
}
