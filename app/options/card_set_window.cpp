// The card set window: its controls, what each choice shows, and the new game it deals.
#include "app/options/card_set_window.h"

#include <string>
#include <vector>

#include "app/common/build.h"
#include "app/main.h"
#include "game/card_sets.h"
#include "game/deal.h"
#include "toolkit/key_shortcut.h"

namespace {

Text Counted(const Text& name, std::size_t poems) {
  return name + sj("（") + IntText(static_cast<int>(poems)) + sj("首）");
}

// The drop-down's items for a kind; a kind of one choice has none.
std::vector<Text> ChoicesShown(CardSetKind kind) {
  std::vector<Text> items;
  switch (kind) {
    case CardSetKind::Colour:
      for (int c = 1; c <= 5; ++c) items.push_back(Counted(ColourName(c), PoemsOfColour(c).size()));
      break;
    case CardSetKind::KimarijiLength: {
      const char* digits[] = {"一", "二", "三", "四", "五", "六"};
      for (int n = 1; n <= 6; ++n)
        items.push_back(Counted(sj(digits[n - 1]) + sj("字決まり"), PoemsOfKimarijiLength(n).size()));
      break;
    }
    case CardSetKind::FirstSyllable:
      for (const FirstSyllableGroup& g : TomofudaGroups())
        items.push_back(Counted(g.syllable, g.poems.size()));
      break;
    case CardSetKind::Range:
    case CardSetKind::TodaysMisses:
      break;
  }
  return items;
}

}  // namespace

TCardSetWindow::TCardSetWindow(TZashiki& owner) : Zashiki(owner) {
  SetOwner(&owner);
  SetCaption(sj("札の組"));
  SetColor(tk::clBtnFace);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(310, 420);
  SetScreenCentred(true);
  RGKind = BuildRadioGroup(*this, this, {8, 8, 284, 140, {}, "札の組"},
                           {"歌の範囲（範囲選択のとおり）", "五色百人一首", "決まり字の数",
                            "友札（初めの音が同じ歌）", "今日間違えた歌"},
                           0);
  WhichBox = Build<tk::DropDown>(*this, this, {8, 156, 284, 26});
  CountLabel = Build<tk::Label>(*this, this, {8, 190, 284, 20, {}, " "});
  RGFill = BuildRadioGroup(*this, this, {8, 240, 284, 70, {}, "四十首に満たない組は"},
                           {"その札だけで対戦", "四十首まで足す"}, 0);
  DeadLabel = Build<tk::Label>(*this, this, {8, 324, 150, 20, {}, "空札（決まり字練習）"});
  DeadBox = Build<tk::DropDown>(*this, this, {160, 320, 132, 26});
  std::vector<Text> counts;
  for (int n = 0; n <= kMostDeadCards; ++n) counts.push_back(IntText(n) + sj(" 首"));
  DeadBox->SetItems(counts, 0);
  CloseButton = Build<tk::Button>(*this, this,
                                  {192, 358, 100, 28, {}, "閉じる", {}, [this](tk::Object*) {
                                     Hide();
                                   }});
  RGKind->OnClick = On(*this, &TCardSetWindow::RGKindClick);
  WhichBox->OnChange = On(*this, &TCardSetWindow::WhichBoxChange);
  RGFill->OnClick = On(*this, &TCardSetWindow::RGFillClick);
  DeadBox->OnChange = On(*this, &TCardSetWindow::DeadBoxChange);
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  Hide();
}

TCardSetWindow::~TCardSetWindow() { ReleaseOwned(); }

void TCardSetWindow::Refresh() {
  const CardSetChoice& c = Zashiki.study.CardSet;
  RGKind->SelectQuietly(static_cast<int>(c.kind));
  RGFill->SelectQuietly(c.fill ? 1 : 0);
  DeadBox->SetItems(DeadBox->Items(), Zashiki.study.DeadCards);
  std::vector<Text> items = ChoicesShown(c.kind);
  WhichBox->SetItems(items, c.which - 1);
  WhichBox->SetVisible(!items.empty());
  Text count;
  const MatchState& s = Zashiki.match.State();
  if (c.kind == CardSetKind::Range) {
    count = sj("歌の範囲から四十首を配ります。");
  } else {
    std::size_t poems = PoemsOfSet(c, Zashiki.study.TodaysMisses()).size();
    if (poems == 0)
      count = sj("今日間違えた歌はまだありません。全部の歌から配ります。");
    else
      count = IntText(static_cast<int>(poems)) + sj(" 首の組です。札は ") + IntText(s.Cards) +
              sj(" 枚。");
  }
  CountLabel->SetCaption(count);
}

void TCardSetWindow::RGKindClick(tk::Object* Sender) {
  if (RGKind->ItemIndex() < 0) return;
  Zashiki.study.CardSet.kind = static_cast<CardSetKind>(RGKind->ItemIndex());
  Zashiki.study.CardSet.which = 1;
  Choose(Sender);
}

void TCardSetWindow::WhichBoxChange(tk::Object* Sender) {
  if (WhichBox->ItemIndex() < 0) return;
  Zashiki.study.CardSet.which = WhichBox->ItemIndex() + 1;
  Choose(Sender);
}

void TCardSetWindow::RGFillClick(tk::Object* Sender) {
  if (RGFill->ItemIndex() < 0) return;
  Zashiki.study.CardSet.fill = RGFill->ItemIndex() == 1;
  Choose(Sender);
}

void TCardSetWindow::DeadBoxChange(tk::Object* Sender) {
  if (DeadBox->ItemIndex() < 0) return;
  Zashiki.study.DeadCards = DeadBox->ItemIndex();
  Choose(Sender);
}

// The choice is kept and dealt at once, as a range is.
void TCardSetWindow::Choose(tk::Object* Sender) {
  TZashiki& z = Zashiki;
  z.study.CardSet = Sanitized(z.study.CardSet);
  z.study.KeepCardSet();
  z.side.BtnHudaClick(Sender);
  Refresh();
}
