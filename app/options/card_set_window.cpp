// The card set window: its controls, what each choice shows, and the new game it deals.
#include "app/options/card_set_window.h"

#include <string>
#include <vector>

#include "app/common/build.h"
#include "app/match/new_game.h"
#include "app/stats/study.h"
#include "game/card_sets.h"
#include "game/deal.h"
#include "game/match.h"
#include "game/romaji.h"
#include "toolkit/key_shortcut.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

namespace {

// The whole pattern is translated before it is filled, so a translation may place name and count
// as it likes. A set of 20 poems ends in （20首） in the Japanese form.
Text Counted(const Text& name, std::size_t poems) {
  return sj(FillIn(Tr("Card sets", "%1（%2首）"), {ToUtf8(name), std::to_string(poems)}));
}

// A first syllable, and in English its romaji beside it for a player who reads no kana.
Text SyllableShown(const Text& kana) {
  if (tk::LanguageInUse() != Language::English) return kana;
  return kana + sj(" " + Romaji(kana));
}

// The drop-down's items for a kind; a kind of one choice has none.
std::vector<Text> ChoicesShown(CardSetKind kind) {
  // The order of the items is part of the stored choice: WhichBoxChange keeps the item's index
  // plus 1 as `which`, so reordering a list would change what a kept choice means.
  std::vector<Text> items;
  switch (kind) {
    case CardSetKind::Colour:
      for (int c = 1; c <= 5; ++c)
        items.push_back(Counted(sj(Tr("Card sets", ToUtf8(ColourName(c)).c_str())),
                                PoemsOfColour(c).size()));
      break;
    case CardSetKind::KimarijiLength: {
      // TrNoop marks the names for translation and Tr looks them up below, on each call. Class n
      // is at names[n - 1], so the array needs an entry for each n from 1 to 6.
      const char* names[] = {TrNoop("Card sets", "一字決まり"), TrNoop("Card sets", "二字決まり"),
                             TrNoop("Card sets", "三字決まり"), TrNoop("Card sets", "四字決まり"),
                             TrNoop("Card sets", "五字決まり"), TrNoop("Card sets", "六字決まり")};
      for (int n = 1; n <= 6; ++n)
        items.push_back(
            Counted(sj(Tr("Card sets", names[n - 1])), PoemsOfKimarijiLength(n).size()));
      break;
    }
    case CardSetKind::FirstSyllable:
      for (const FirstSyllableGroup& g : TomofudaGroups())
        items.push_back(Counted(SyllableShown(g.syllable), g.poems.size()));
      break;
    // These kinds have nothing further to choose; the empty list makes Refresh hide the drop-down.
    case CardSetKind::Range:
    case CardSetKind::TodaysMisses:
      break;
  }
  return items;
}

}  // namespace

TCardSetWindow::TCardSetWindow(tk::Form& owner, StudyParts& study, const Match& match,
                               NewGame& newGame)
    : study_(study), match_(match), newGame_(newGame) {
  SetOwner(&owner);
  SetCaption(sj(Tr("Card sets", "札の組")));
  SetColor(tk::clBtnFace);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(310, 420);
  SetScreenCentred(true);
  // RGKindClick casts the item's index to CardSetKind and Refresh casts it back, so the items must
  // stay in the order of that enum's values.
  RGKind = BuildRadioGroup(*this, this, {8, 8, 284, 140, {}, Tr("Card sets", "札の組")},
                           {Tr("Card sets", "歌の範囲（範囲選択のとおり）"),
                            Tr("Card sets", "五色百人一首"), Tr("Card sets", "決まり字の数"),
                            Tr("Card sets", "友札（初めの音が同じ歌）"),
                            Tr("Card sets", "今日間違えた歌")},
                           0);
  WhichBox = Build<tk::DropDown>(*this, this, {8, 156, 284, 26});
  CountLabel = Build<tk::Label>(*this, this, {8, 190, 284, 20, {}, " "});
  // Item 1 is read as fill and item 0 as no fill, in both RGFillClick and Refresh.
  RGFill = BuildRadioGroup(*this, this, {8, 240, 284, 70, {}, Tr("Card sets", "四十首に満たない組は")},
                           {Tr("Card sets", "その札だけで対戦"), Tr("Card sets", "四十首まで足す")},
                           0);
  DeadLabel = Build<tk::Label>(*this, this, {8, 324, 150, 20, {}, Tr("Card sets", "空札（決まり字練習）")});
  DeadBox = Build<tk::DropDown>(*this, this, {160, 320, 132, 26});
  std::vector<Text> counts;
  // Item n stands for n dead cards, starting at 0, so the index is the count itself with no
  // offset, unlike `which`.
  for (int n = 0; n <= kMostDeadCards; ++n) counts.push_back(sj(FillIn(Tr("Card sets", "%1 首"), {std::to_string(n)})));
  DeadBox->SetItems(counts, 0);
  CloseButton = Build<tk::Button>(*this, this,
                                  {192, 358, 100, 28, {}, Tr("Card sets", "閉じる"), {}, [this](tk::Object*) {
                                     Hide();
                                   }});
  // The handlers are attached after the groups and drop-downs have their first items, so building
  // the window cannot reach Choose and deal a game.
  RGKind->OnClick = On(*this, &TCardSetWindow::RGKindClick);
  WhichBox->OnChange = On(*this, &TCardSetWindow::WhichBoxChange);
  RGFill->OnClick = On(*this, &TCardSetWindow::RGFillClick);
  DeadBox->OnChange = On(*this, &TCardSetWindow::DeadBoxChange);
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  Hide();
}

// Runs in this body, while the window's members and its tk::Form base still exist.
TCardSetWindow::~TCardSetWindow() { ReleaseOwned(); }

// Copies the study record and the match's card count into the controls and changes neither. The
// groups are selected quietly because their click handlers would lead to Choose, which deals a
// game and calls Refresh again.
void TCardSetWindow::Refresh() {
  const CardSetChoice& c = study_.CardSet;
  RGKind->SelectQuietly(static_cast<int>(c.kind));
  RGFill->SelectQuietly(c.fill ? 1 : 0);
  // The same items are set again just to move the selection to the count in force.
  DeadBox->SetItems(DeadBox->Items(), study_.DeadCards);
  std::vector<Text> items = ChoicesShown(c.kind);
  // `which` counts from 1 and the drop-down from 0: a `which` of 3 selects item 2.
  WhichBox->SetItems(items, c.which - 1);
  WhichBox->SetVisible(!items.empty());
  Text count;
  const MatchState& s = match_.State();
  if (c.kind == CardSetKind::Range) {
    count = sj(Tr("Card sets", "歌の範囲から四十首を配ります。"));
  } else {
    // The poems are counted from the set itself, while the cards come from the match's state, so
    // the two numbers may differ, as when a small set is filled up.
    std::size_t poems = PoemsOfSet(c, study_.TodaysMisses()).size();
    if (poems == 0)
      count = sj(Tr("Card sets", "今日間違えた歌はまだありません。全部の歌から配ります。"));
    else
      count = sj(FillIn(Tr("Card sets", "%1 首の組です。札は %2 枚。"),
                        {std::to_string(poems), std::to_string(s.Cards)}));
  }
  CountLabel->SetCaption(count);
}

void TCardSetWindow::RGKindClick(tk::Object* Sender) {
  if (RGKind->ItemIndex() < 0) return;
  study_.CardSet.kind = static_cast<CardSetKind>(RGKind->ItemIndex());
  // The new kind has its own list, so the old position cannot carry over: a sixth kimariji class
  // has no sixth colour to match.
  study_.CardSet.which = 1;
  Choose(Sender);
}

void TCardSetWindow::WhichBoxChange(tk::Object* Sender) {
  // A negative index means nothing is selected, and storing it would give a `which` of 0 or less.
  if (WhichBox->ItemIndex() < 0) return;
  study_.CardSet.which = WhichBox->ItemIndex() + 1;
  Choose(Sender);
}

void TCardSetWindow::RGFillClick(tk::Object* Sender) {
  if (RGFill->ItemIndex() < 0) return;
  study_.CardSet.fill = RGFill->ItemIndex() == 1;
  Choose(Sender);
}

void TCardSetWindow::DeadBoxChange(tk::Object* Sender) {
  if (DeadBox->ItemIndex() < 0) return;
  study_.DeadCards = DeadBox->ItemIndex();
  Choose(Sender);
}

// The choice is kept and dealt at once, as a range is.
void TCardSetWindow::Choose(tk::Object*) {
  // Sanitized comes first so that the record kept, the deal and the controls all work from the
  // same corrected choice.
  study_.CardSet = Sanitized(study_.CardSet);
  study_.KeepCardSet();
  // The deal comes before Refresh, whose label shows the number of cards in the match's state; the
  // other way round it would show the previous game's.
  newGame_.Begin();
  Refresh();
}
