// The range and order options read by the deal. The menu entry that shows the panel comes
// with the option menus; the groups exist from start-up, each at its first item.
#include "app/options/range_panel.h"

#include <vector>

#include "app/common/build.h"
#include "app/main.h"

namespace {

tk::RadioGroup* Group(TZashiki& z, int x, const char* caption, std::vector<const char*> items) {
  auto* rg = Build<tk::RadioGroup>(
      z, z.PnlOfSet,
      {x, 10, 130, 180, tk::MakeFont("ＭＳ Ｐゴシック", 12, false, false, tk::clWhite), caption});
  std::vector<Text> texts;
  for (const char* item : items) texts.push_back(sj(item));
  rg->SetItems(texts);
  rg->SetItemIndex(0);
  return rg;
}

}  // namespace

void CreateRangePanel(TZashiki& z) {
  z.PnlOfSet = Build<tk::Panel>(z, z.PanelMain, {200, 150, 420, 200, {}, nullptr, 0x004040});
  z.RGOfSet =
      Group(z, 10, "範囲選択", {"　全　部", "　１～４０", "２０～６０", "４０～８０", "６０～１００"});
  z.RGSquiz = Group(z, 145, "歌の表示", {"乱数", "整列"});
  z.RGyomi = Group(z, 280, "詠む順番", {"乱数", "整列"});
}
