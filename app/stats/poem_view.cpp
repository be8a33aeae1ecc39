#include "app/stats/poem_view.h"

#include <string>
#include <utility>
#include <vector>

#include "app/common/build.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poem_romaji.h"
#include "game/poems.h"
#include "toolkit/translation.h"

namespace {

constexpr tk::Color kPanelGreen = 0x004040;
constexpr tk::Color kCardWhite = 0xF8F8F0;
constexpr tk::Color kMarkGold = 0xFFD040;

// The phrases of a verse, without the ideographic spaces that end them.
std::vector<Text> PhrasesOf(const Text& verse) {
  // Starting with one empty phrase keeps back() valid from the first character on. A space opens a
  // new phrase only after some text, so leading or doubled spaces add no blank lines.
  std::vector<Text> phrases(1);
  for (int k = 0; !Chr(verse, k).empty(); ++k) {
    Text c = Chr(verse, k);
    if (c != kZenkakuSpace)
      phrases.back() += c;
    else if (!phrases.back().empty())
      phrases.emplace_back();
  }
  // A verse ending in a space leaves an empty phrase open, which is dropped here; an empty verse
  // gives an empty list.
  if (phrases.back().empty()) phrases.pop_back();
  return phrases;
}

// The letters of a text of romaji, its spaces left out, as the marks count them: ō is one.
int Letters(const std::string& romaji) {
  int n = 0;
  for (unsigned char c : romaji) n += c != ' ' && (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

PoemView::PoemView(tk::Form& owner, tk::Control* parent, int left, int top, int width,
                   int height) {
  Frame = Build<tk::Panel>(owner, parent, {left, top, width, height, {}, nullptr, kPanelGreen});
  const int w = width - 24;
  const tk::Font caption = tk::MakeFont("ＤＦＰ行書体", 15, false, false, tk::clSilver);
  const tk::Font verse = tk::MakeFont("ＤＦ行書体", 26, false, false, kCardWhite);
  const tk::Font kana = tk::MakeFont("ＤＦ教科書体W4", 15, false, false, tk::clSilver);
  auto marked = [&](int x, int y, int wide, int h, const tk::Font& f) {
    auto* t = Build<tk::MarkedText>(owner, Frame, {x, y, wide, h, f, nullptr, kPanelGreen});
    t->SetMarkColor(kMarkGold);
    poemParts_.push_back(t);
    return t;
  };
  auto label = [&](int x, int y, std::string text) {
    auto* l = Build<tk::Label>(owner, Frame, {x, y, 80, 18, caption, std::move(text)});
    poemParts_.push_back(l);
    return l;
  };
  NumberLabel = Build<tk::Label>(
      owner, Frame,
      {12, 10, w, 22, tk::MakeFont("ＤＦ祥南行書体W5", 18, false, false, tk::clSilver), " "});
  PoetLabel = Build<tk::Label>(
      owner, Frame,
      {12, 36, w, 28, tk::MakeFont("ＤＦ祥南行書体W5", 22, true, false, kCardWhite), " "});
  poemParts_.push_back(PoetLabel);
  // Each verse a phrase a line: as on the card, then in kana, the written kana and the
  // recited side by side.
  const int half = w / 2;
  label(12, 76, Tr("Statistics", "上の句"));
  UpperText = marked(12, 96, w, 100, verse);
  label(12, 200, Tr("Statistics", "かな"));
  RecitedLabel = label(12 + half, 200, Tr("Statistics", "詠み"));
  UpperKana = marked(12, 220, half - 4, 70, kana);
  RecitedKana = marked(12 + half, 220, w - half, 70, kana);
  // The romaji across the whole width, under both kana, so that a phrase never wraps, and
  // a little smaller, so that the view still holds the kimariji on a laptop's screen.
  const tk::Font romaji = tk::MakeFont("ＤＦ教科書体W4", 13, false, false, tk::clSilver);
  UpperRomaji = marked(12, 292, w, 54, romaji);
  label(12, 356, Tr("Statistics", "下の句"));
  LowerText = marked(12, 376, w, 68, verse);
  LowerKana = marked(12, 448, w, 48, kana);
  LowerRomaji = marked(12, 496, w, 36, romaji);
  label(12, 540, Tr("Statistics", "決まり字"));
  KimarijiText =
      marked(12, 560, w, 60, tk::MakeFont("ＤＦ教科書体W4", 17, false, false, kCardWhite));
  ShowPoem(0);
}

void PoemView::SetBounds(int left, int top, int width, int height) {
  Frame->SetBounds(left, top, width, height);
  const int w = width - 24, half = w / 2;
  for (tk::Control* c : {static_cast<tk::Control*>(NumberLabel), static_cast<tk::Control*>(PoetLabel),
                         static_cast<tk::Control*>(UpperText), static_cast<tk::Control*>(LowerText),
                         static_cast<tk::Control*>(LowerKana), static_cast<tk::Control*>(KimarijiText),
                         static_cast<tk::Control*>(UpperRomaji), static_cast<tk::Control*>(LowerRomaji)})
    c->SetWidth(w);
  UpperKana->SetWidth(half - 4);
  RecitedLabel->SetLeft(12 + half);
  RecitedKana->SetBounds(12 + half, RecitedKana->Top(), w - half, RecitedKana->Height());
}

void PoemView::ShowPoem(int poem) {
  poem_ = poem;
  for (tk::Control* c : poemParts_) c->SetVisible(poem != 0);
  if (poem == 0) {
    NumberLabel->SetCaption(sj(Tr("Statistics", "表から歌を選んでください")));
    return;
  }
  const PoemKana& k = KanaOf(poem);
  const Text upper = UpperKimariji(poem), lower = LowerKimariji(poem);
  NumberLabel->SetCaption(sj(FillIn(Tr("Statistics", "第%1番"), {std::to_string(poem)})));
  PoetLabel->SetCaption(k.poet);
  UpperText->SetText(PhrasesOf(UtaInit(poem, 1)), 0);
  UpperKana->SetText(PhrasesOf(k.upper), 0);
  RecitedKana->SetText(PhrasesOf(k.recited), KanaLength(upper));
  LowerText->SetText(PhrasesOf(UtaInit(poem, 2)), 0);
  LowerKana->SetText(PhrasesOf(k.lower), KanaLength(lower));
  UpperRomaji->SetUtf8Text(RomajiPhrases(::UpperRomaji(poem)), Letters(UpperKimarijiRomaji(poem)));
  // The lower kimariji's kana are the written ones; as many recited kana cover its sound.
  LowerRomaji->SetUtf8Text(
      RomajiPhrases(::LowerRomaji(poem)),
      Letters(Romaji(k.recitedLower, HintsOf(poem, 2), KanaLength(lower))));
  // The kana stay in their own bytes; the count is put in after them.
  auto counted = [](const Text& k) {
    return k + sj(FillIn(Tr("Statistics", "（%1字）"), {std::to_string(KanaLength(k))}));
  };
  KimarijiText->SetText({sj(Tr("Statistics", "上の句") + "　") + counted(upper),
                         sj(Tr("Statistics", "下の句") + "　") + counted(lower)},
                        0);
}
