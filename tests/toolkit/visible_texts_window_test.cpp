// The reader of every visible text, which the all-texts test stands on, is not blind: each
// kind of control it reads gives up its text, a Japanese one is found as such, and a caption
// wider than its control is told as cut while one that fits is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/testing.h"
#include "tests/support/visible_texts.h"
#include "toolkit/accessible.h"
#include "toolkit/choices.h"
#include "toolkit/combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/font.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/sortable_table.h"

namespace {

using tk::test::VisibleText;
using tk::test::WidgetOf;

struct Window : tk::Form {
  Window() { SetClientSize(600, 400); }
  ~Window() override { ReleaseOwned(); }
};

// The texts read from one control, in the order it gives them.
std::vector<VisibleText> Of(const std::vector<VisibleText>& all, tk::Control* control) {
  std::vector<VisibleText> found;
  for (const VisibleText& t : all)
    if (t.widget == WidgetOf(control)) found.push_back(t);
  return found;
}

const VisibleText* Find(const std::vector<VisibleText>& all, const std::string& text) {
  for (const VisibleText& t : all)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(VisibleTexts, EveryKindOfControlGivesUpItsTextAndACutCaptionIsTold) {
  Window w;
  w.SetCaption(sj("窓の題"));
  tk::MainMenu menu;
  w.SetMenu(&menu);
  tk::MenuItem top(&menu, nullptr, sj("ﾌｧｲﾙ(&F)"));
  tk::MenuItem entry(&menu, &top, sj("終了"));
  tk::MenuItem more(&menu, &top, sj("その他"));
  tk::MenuItem deep(&menu, &more, sj("奥の項目"));

  auto place = [&](auto* c, int x, int y, int width, int height) {
    c->SetBounds(x, y, width, height);
    return c;
  };
  // The buttons' captions: each in one that fits it and one far too narrow.
  auto* wideButton = place(w.Own<tk::Button>(&w), 10, 10, 200, 30);
  wideButton->SetCaption(sj("開始"));
  auto* narrowButton = place(w.Own<tk::Button>(&w), 220, 10, 20, 30);
  narrowButton->SetCaption(sj("記録を消す"));
  // Measured in its own large font: the window's small one would let it pass.
  auto* largeButton = place(w.Own<tk::Button>(&w), 250, 10, 70, 36);
  largeButton->SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 28));
  largeButton->SetCaption(sj("保存する"));
  auto* wideSpeed = place(w.Own<tk::SpeedButton>(&w), 10, 50, 200, 24);
  wideSpeed->SetCaption(sj("保存"));
  auto* narrowSpeed = place(w.Own<tk::SpeedButton>(&w), 220, 50, 16, 24);
  narrowSpeed->SetCaption(sj("印刷する"));
  auto* radios = place(w.Own<tk::RadioGroup>(&w), 10, 80, 60, 120);
  radios->SetCaption(sj("強さの選びかた"));
  radios->SetItems({sj("神"), sj("初心者のためのとても弱い相手")});
  auto* label = w.Own<tk::Label>(&w);
  label->SetBounds(250, 80, 10, 20);
  label->SetCaption(sj("札"));
  auto* memo = place(w.Own<tk::Memo>(&w), 300, 80, 200, 80);
  memo->SetLines({sj("一行目"), sj(""), sj("三行目")});
  auto* edit = place(w.Own<tk::Edit>(&w), 300, 170, 100, 24);
  edit->SetText(sj("名前"));
  auto* combo = place(w.Own<tk::ComboBox>(&w), 300, 200, 120, 24);
  combo->SetItems({sj("甲"), sj("乙")});
  auto* table = place(w.Own<tk::SortableTable>(&w), 10, 210, 280, 120);
  table->SetColumns({sj("上の句のとても長い見出し"), sj("番")}, {30, 60});
  table->SetRows({{{sj("秋の田の"), 2}, {sj("一"), 1}}});
  auto* pages = place(w.Own<tk::PageControl>(&w), 300, 240, 280, 120);
  w.Own<tk::TabSheet>(pages, sj("登録所"));
  w.Own<tk::TabSheet>(pages, sj("記録保管所"));
  tk::SetAccessibleName(narrowSpeed, sj("印刷の釦"));
  tk::test::ShowActive(&w);
  tk::test::PaintPending();

  const std::vector<VisibleText> all = tk::test::VisibleTexts();
  struct Case {
    std::string text, kind;
    int cut;  // 1: told as cut, 0: whole, -1: not measured
  };
  const Case cases[] = {
      {"窓の題", "title", -1},
      {"ﾌｧｲﾙ(F)", "menu", -1},  // the accelerator's mark taken out
      {"終了", "menu", -1},
      {"奥の項目", "menu", -1},  // a submenu's entry, though no menu is open
      {"開始", "caption", 0},
      {"記録を消す", "caption", 1},
      {"保存する", "caption", 1},
      {"保存", "caption", 0},
      {"印刷する", "caption", 1},
      {"印刷の釦", "name", -1},
      {"強さの選びかた", "caption", 1},  // the group's own title, wider than the group
      {"神", "caption", 0},
      {"初心者のためのとても弱い相手", "caption", 1},
      {"一行目", "line", -1},
      {"三行目", "line", -1},
      {"名前", "caption", -1},
      {"甲", "item", -1},
      {"乙", "item", -1},
      {"番", "header", 0},
      {"上の句のとても長い見出し", "header", 1},
      {"一", "cell", 0},
      {"秋の田の", "cell", 1},
      {"登録所", "tab", 0},
      {"記録保管所", "tab", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const VisibleText* t = Find(all, c.text);
    ASSERT_NE(t, nullptr) << "not read at all";
    EXPECT_EQ(t->kind, c.kind);
    EXPECT_TRUE(tk::test::HasJapanese(t->text));
    if (c.cut == 1) {
      EXPECT_GT(t->overflow, 0) << "a cut caption passes as whole";
    } else if (c.cut == 0) {
      EXPECT_LE(t->overflow, 0) << "a whole caption is told as cut";
    }
  }
  EXPECT_EQ(Of(all, memo).size(), 2u) << "a memo's blank line is no text";
  EXPECT_EQ(Find(all, "一")->column, 1) << "a cell knows its column";
  EXPECT_EQ(Of(all, table).size(), 4u);

  // A hidden control is not on the screen, and its text is not read.
  narrowButton->Hide();
  EXPECT_EQ(Find(tk::test::VisibleTexts(), "記録を消す"), nullptr);
}

TEST(VisibleTexts, JapaneseIsKanaKanjiAndTheirPunctuationOnly) {
  struct Case {
    const char* text;
    bool japanese;
  };
  const Case cases[] = {{"Start", false},    {"ﾊﾟﾗﾒｰﾀ", true},  {"かな", true},
                        {"カナ", true},      {"漢字", true},     {"、", true},
                        {"「x」", true},     {"ー", true},       {"１２３", false},
                        {"ＭＳ　Ｐ", false}, {"Ōe no", false},   {"(－5）", false}};
  for (const Case& c : cases) EXPECT_EQ(tk::test::HasJapanese(c.text), c.japanese) << c.text;
}

}  // namespace
