#include "app/stats/poem_view.h"

#include <vector>

#include "app/common/build.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poems.h"

namespace {

constexpr tk::Color kPanelGreen = 0x004040;
constexpr tk::Color kCardWhite = 0xF8F8F0;
constexpr tk::Color kMarkGold = 0xFFD040;

// The phrases of a verse, without the ideographic spaces that end them.
std::vector<Text> PhrasesOf(const Text& verse) {
  std::vector<Text> phrases(1);
  for (int k = 0; !Chr(verse, k).empty(); ++k) {
    Text c = Chr(verse, k);
    if (c != kZenkakuSpace)
      phrases.back() += c;
    else if (!phrases.back().empty())
      phrases.emplace_back();
  }
  if (phrases.back().empty()) phrases.pop_back();
  return phrases;
}

// The phrases on one line, an ideographic space between two.
Text OneLine(const Text& verse) {
  Text line;
  for (const Text& p : PhrasesOf(verse)) line += (line.empty() ? Text() : Text(kZenkakuSpace)) + p;
  return line;
}

}  // namespace

PoemView::PoemView(tk::Form& owner, tk::Control* parent, int left, int top, int width,
                   int height) {
  Frame = Build<tk::Panel>(owner, parent, {left, top, width, height, {}, nullptr, kPanelGreen});
  const int w = width - 24;
  const tk::Font caption = tk::MakeFont("ＤＦＰ行書体", 14, false, false, tk::clSilver);
  const tk::Font verse = tk::MakeFont("ＤＦ行書体", 26, false, false, kCardWhite);
  const tk::Font kana = tk::MakeFont("ＤＦ教科書体W4", 15, false, false, tk::clSilver);
  auto marked = [&](int y, int h, const tk::Font& f) {
    auto* t = Build<tk::MarkedText>(owner, Frame, {12, y, w, h, f, nullptr, kPanelGreen});
    t->SetMarkColor(kMarkGold);
    poemParts_.push_back(t);
    return t;
  };
  auto label = [&](int y, const char* text) {
    poemParts_.push_back(Build<tk::Label>(owner, Frame, {12, y, 80, 18, caption, text}));
  };
  NumberLabel = Build<tk::Label>(
      owner, Frame,
      {12, 10, w, 22, tk::MakeFont("ＤＦ祥南行書体W5", 18, false, false, tk::clSilver), " "});
  PoetLabel = Build<tk::Label>(
      owner, Frame,
      {12, 36, w, 28, tk::MakeFont("ＤＦ祥南行書体W5", 22, true, false, kCardWhite), " "});
  poemParts_.push_back(PoetLabel);
  label(76, "上の句");
  UpperText = marked(96, 108, verse);
  UpperKana = marked(206, 42, kana);
  label(252, "詠み");
  RecitedKana = marked(272, 42, kana);
  label(324, "下の句");
  LowerText = marked(344, 74, verse);
  LowerKana = marked(420, 42, kana);
  label(474, "決まり字");
  KimarijiText =
      marked(494, 60, tk::MakeFont("ＤＦ教科書体W4", 17, false, false, kCardWhite));
  ShowPoem(0);
}

void PoemView::ShowPoem(int poem) {
  poem_ = poem;
  for (tk::Control* c : poemParts_) c->SetVisible(poem != 0);
  if (poem == 0) {
    NumberLabel->SetCaption(sj("表の歌を選ぶと、ここに全文を示します"));
    return;
  }
  const PoemKana& k = KanaOf(poem);
  const Text upper = UpperKimariji(poem), lower = LowerKimariji(poem);
  NumberLabel->SetCaption(sj("第") + IntText(poem) + sj("番"));
  PoetLabel->SetCaption(k.poet);
  UpperText->SetText(PhrasesOf(UtaInit(poem, 1)), 0);
  UpperKana->SetText({OneLine(k.upper)}, 0);
  RecitedKana->SetText({OneLine(k.recited)}, KanaLength(upper));
  LowerText->SetText(PhrasesOf(UtaInit(poem, 2)), 0);
  LowerKana->SetText({OneLine(k.lower)}, KanaLength(lower));
  auto counted = [](const Text& k) { return k + sj("（") + IntText(KanaLength(k)) + sj("字）"); };
  KimarijiText->SetText({sj("上の句　") + counted(upper), sj("下の句　") + counted(lower)}, 0);
}
