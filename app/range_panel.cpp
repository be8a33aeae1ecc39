// The range and order options read by the deal. The menu entry that shows the panel comes
// with the option menus; the groups exist from start-up, each at its first item.
#include "app/main.h"

using tk::MakeFont;

void TZashiki::CreateRangePanel() {
  PnlOfSet = Own<tk::Panel>(PanelMain);
  PnlOfSet->SetBounds(200, 150, 420, 200);
  PnlOfSet->SetColor(0x004040);

  auto group = [this](int x, const char* caption, std::vector<const char*> items) {
    auto* rg = Own<tk::RadioGroup>(PnlOfSet);
    rg->SetBounds(x, 10, 130, 180);
    rg->SetFont(MakeFont("ＭＳ Ｐゴシック", 12, false, false, tk::clWhite));
    rg->SetCaption(sj(caption));
    std::vector<Text> texts;
    for (const char* item : items) texts.push_back(sj(item));
    rg->SetItems(texts);
    rg->SetItemIndex(0);
    return rg;
  };
  RGOfSet = group(10, "範囲選択", {"　全　部", "　１～４０", "２０～６０", "４０～８０", "６０～１００"});
  RGSquiz = group(145, "歌の表示", {"乱数", "整列"});
  RGyomi = group(280, "詠む順番", {"乱数", "整列"});
}
