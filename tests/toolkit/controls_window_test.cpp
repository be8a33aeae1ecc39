// What the player does to controls, as real input events: keys typed with key preview on,
// clicks and arrow keys on a radio group; and the two canvas operations the board and the
// sprites rely on beyond rectangles: text on a solid brush and the plain bitmap copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/testing.h"
#include "toolkit/canvas.h"
#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/marked_text.h"
#include "toolkit/sortable_table.h"

namespace {

struct Window : tk::Form {
  Window() { SetClientSize(300, 200); }
  ~Window() override { ReleaseOwned(); }
};

}  // namespace

TEST(KeyPreview, TheWindowSeesEachTypedCharacterFirstAndTheEditStillGetsIt) {
  Window w;
  auto* edit = w.Own<tk::Edit>(&w);
  edit->SetBounds(10, 10, 100, 24);
  tk::test::ShowActive(&w);
  edit->SetFocus();
  std::string seen;
  std::vector<std::string> editBefore;
  w.OnKeyPress = [&](tk::Object* sender, char& key) {
    EXPECT_EQ(sender, &w);
    seen += key;
    editBefore.push_back(edit->GetText());
  };
  w.SetKeyPreview(true);
  tk::test::Type(edit, "ab");
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(editBefore, (std::vector<std::string>{"", "a"})) << "the window comes first";
  EXPECT_EQ(edit->GetText(), "ab") << "the preview does not consume the key";

  w.SetKeyPreview(false);
  tk::test::Type(edit, "c");
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(edit->GetText(), "abc");
}

TEST(RadioGroup, MouseClicksAndArrowKeysFollowTheGroupsRules) {
  Window w;
  auto* rg = w.Own<tk::RadioGroup>(&w);
  rg->SetBounds(10, 10, 120, 120);
  rg->SetItems({sj("神様"), sj("宿敵"), sj("平凡")});
  tk::test::ShowActive(&w);
  std::vector<int> clicked;  // the selection as each click event saw it
  rg->OnClick = [&](tk::Object* sender) {
    EXPECT_EQ(sender, rg);
    clicked.push_back(rg->ItemIndex());
  };
  struct Step {
    const char* what;
    void (*act)(tk::RadioGroup*);
    std::vector<int> clicked;
  } steps[] = {
      {"click item 1", [](tk::RadioGroup* g) { tk::test::ClickItem(g, 1); }, {1}},
      {"click it again", [](tk::RadioGroup* g) { tk::test::ClickItem(g, 1); }, {1}},
      {"down arrow", [](tk::RadioGroup* g) { tk::test::PressArrow(g, tk::test::Arrow::Down); },
       {1, 2}},
      {"up arrow", [](tk::RadioGroup* g) { tk::test::PressArrow(g, tk::test::Arrow::Up); },
       {1, 2, 1}},
      {"click item 0", [](tk::RadioGroup* g) { tk::test::ClickItem(g, 0); }, {1, 2, 1, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(rg);
    EXPECT_EQ(clicked, s.clicked);
    EXPECT_EQ(rg->ItemIndex(), s.clicked.back());
  }
  // Selecting quietly raises nothing and says whether the selection changed; past the last
  // item it selects the last.
  clicked.clear();
  EXPECT_TRUE(rg->SelectQuietly(7));
  EXPECT_EQ(rg->ItemIndex(), 2);
  EXPECT_FALSE(rg->SelectQuietly(2));
  EXPECT_TRUE(clicked.empty());
  rg->SetItemIndex(0);
  EXPECT_EQ(clicked, std::vector<int>{0}) << "the program's selection still raises its click";
}

namespace {

// A picture filled white with a black pen, ready to be drawn on.
tk::Canvas& BlankCanvas(Window& w, int width, int height) {
  auto* image = w.Own<tk::Image>(&w);
  image->SetBounds(0, 0, width, height);
  tk::Canvas& c = image->GetCanvas();
  c.SetPenColor(tk::clWhite);
  c.SetBrushColor(tk::clWhite);
  c.Rectangle(0, 0, width, height);
  c.SetPenColor(tk::clBlack);
  return c;
}

}  // namespace

TEST(Canvas, TextOnASolidBrushFillsItsCellAndOnAClearBrushOnlyInks) {
  Window w;
  tk::Canvas& c = BlankCanvas(w, 80, 40);
  c.SetFontName(sj("ＭＳ 明朝"));
  c.SetFontSize(12);
  c.SetFontColor(tk::clBlack);
  c.SetBrushColor(tk::clRed);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.TextOut(4, 6, sj("田"));
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.TextOut(44, 6, sj("田"));
  auto count = [&c](int x0, int x1, auto match) {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = x0; x < x1; ++x) n += match(c.Pixel(x, y));
    return n;
  };
  auto red = [](tk::Color p) { return p == tk::clRed; };
  auto ink = [](tk::Color p) { return p != tk::clRed && p != tk::clWhite; };
  EXPECT_EQ(c.Pixel(4, 6), tk::clRed) << "the cell begins at the anchor";
  EXPECT_EQ(c.Pixel(3, 6), tk::clWhite);
  EXPECT_EQ(c.Pixel(4, 5), tk::clWhite);
  EXPECT_GT(count(0, 40, red), 100) << "the character's cell is filled";
  EXPECT_GT(count(0, 40, ink), 10) << "and the character is inked over it";
  EXPECT_EQ(count(40, 80, red), 0) << "a clear brush leaves the background";
  EXPECT_GT(count(40, 80, ink), 10);
}

TEST(Canvas, DrawCopiesTheBitmapPixelForPixelAndClipsIt) {
  Window w;
  tk::Canvas& c = BlankCanvas(w, 20, 20);
  tk::Bitmap sprite;
  sprite.SetSize(4, 3);
  tk::Canvas& s = sprite.GetCanvas();
  const tk::Color colours[] = {tk::clRed, tk::clBlue, tk::clWhite, tk::clBlack};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      s.SetPenColor(colours[(x + y) % 4]);
      s.Rectangle(x, y, x + 1, y + 1);
    }
  c.SetPenColor(tk::clYellow);  // neither pen nor brush has a part in a copy
  c.SetBrushColor(tk::clFuchsia);
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.Draw(5, 7, sprite);
  c.Draw(18, -1, sprite);  // half outside: clipped
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << "sprite pixel " << x << ", " << y);
      EXPECT_EQ(c.Pixel(5 + x, 7 + y), colours[(x + y) % 4]);
      if (x < 2 && y > 0) {
        EXPECT_EQ(c.Pixel(18 + x, y - 1), colours[(x + y) % 4]);
      }
    }
  EXPECT_EQ(c.Pixel(4, 7), tk::clWhite) << "nothing beyond the bitmap";
  EXPECT_EQ(c.Pixel(9, 7), tk::clWhite);
  EXPECT_EQ(c.Pixel(5, 10), tk::clWhite);
  EXPECT_EQ(c.Pixel(17, 0), tk::clWhite);
}

// A caption that only just fits beside its glyph is drawn whole, not cut to "さ…ら".
TEST(SpeedButton, CaptionBesideItsGlyphIsNeverShortened) {
  Window w;
  auto* button = w.Own<tk::SpeedButton>(&w);
  button->SetBounds(10, 10, 85, 22);
  button->SetFont(tk::MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver));
  button->SetFlat(true);
  button->SetGlyph(16, 16, std::vector<tk::Color>(16 * 2 * 16, 0x606060));
  w.Show();
  button->SetCaption(sj("さよなら"));
  const tk::test::Screenshot whole = tk::test::Grab(button);
  button->SetCaption(sj("さ…ら"));
  const tk::test::Screenshot shortened = tk::test::Grab(button);
  EXPECT_NE(whole.pixels, shortened.pixels);
}

namespace {

std::vector<Text> Numbered(const char* prefix, int count) {
  std::vector<Text> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

}  // namespace

// A list set in one step shows exactly its lines from the first one, wherever the view was.
TEST(MemoFill, SettingAllLinesShowsThemFromTheFirstLine) {
  Window w;
  auto* memo = w.Own<tk::Memo>(&w);
  memo->SetBounds(0, 0, 200, 120);
  w.Show();
  memo->SetLines(Numbered("old ", 60));
  tk::test::ScrollToLine(memo, 30);
  ASSERT_EQ(memo->TopLine(), 30) << "the list is long enough to scroll";

  const std::vector<Text> lines = Numbered("rank ", 100);
  memo->SetLines(lines);
  EXPECT_EQ(tk::test::ShownLines(memo), lines);
  EXPECT_EQ(memo->Lines(), lines);
  EXPECT_EQ(memo->Line(99), "rank 100");
  EXPECT_EQ(memo->TopLine(), 0);

  // The same lines again (the ranking reopened unchanged) still show from the first line.
  tk::test::ScrollToLine(memo, 40);
  ASSERT_EQ(memo->TopLine(), 40);
  memo->SetLines(lines);
  EXPECT_EQ(memo->TopLine(), 0);
  EXPECT_EQ(tk::test::ShownLines(memo), lines);

  memo->SetLines({"", "", ""});  // blank ranking lines still count as lines
  EXPECT_EQ(memo->Count(), 3);
  EXPECT_EQ(tk::test::ShownLines(memo).size(), 3u);
  memo->SetLines({});
  EXPECT_EQ(memo->Count(), 0);
  EXPECT_TRUE(tk::test::ShownLines(memo).empty());
}

// Lines added together land after the others and leave the view where the player put it.
TEST(MemoFill, AddingSeveralLinesKeepsTheView) {
  Window w;
  auto* memo = w.Own<tk::Memo>(&w);
  memo->SetBounds(0, 0, 200, 120);
  w.Show();
  memo->AddLines(Numbered("a", 3));
  EXPECT_EQ(memo->TopLine(), 0);
  memo->AddLines(Numbered("b", 40));
  tk::test::ScrollToLine(memo, 12);
  memo->AddLines({sj("1:誤　秋の田の"), sj("　　わが衣手は")});
  memo->AddLines({});
  EXPECT_EQ(memo->TopLine(), 12);
  std::vector<Text> expected = Numbered("a", 3);
  for (const Text& b : Numbered("b", 40)) expected.push_back(b);
  expected.push_back(sj("1:誤　秋の田の"));
  expected.push_back(sj("　　わが衣手は"));
  EXPECT_EQ(tk::test::ShownLines(memo), expected);
  EXPECT_EQ(memo->Lines(), expected);
}

// A label sizes itself to its caption: at once while it is on the screen, and when it is
// shown for a caption and font it was given out of sight.
TEST(LabelSize, FitsItsCaptionWhenShownAndAtOnceWhileShown) {
  Window w;
  auto* early = w.Own<tk::Label>(&w);
  early->SetBounds(10, 10, 5, 5);
  early->SetFont(tk::MakeFont("ＭＳ 明朝", 20));
  early->SetCaption(sj("百人一首の歌"));
  w.Show();
  auto* late = w.Own<tk::Label>(&w);
  late->SetBounds(10, 60, 5, 5);
  late->Show();  // a control made after its window is shown shows when told to
  late->SetFont(tk::MakeFont("ＭＳ 明朝", 20));
  late->SetCaption(sj("百人一首の歌"));
  EXPECT_GT(late->Width(), 60);
  EXPECT_GT(late->Height(), 15);
  EXPECT_EQ(early->Width(), late->Width());
  EXPECT_EQ(early->Height(), late->Height());

  int before = late->Width();
  late->SetCaption(sj("百人一首の歌を読む"));
  EXPECT_GT(late->Width(), before) << "a longer caption widens the shown label at once";
  late->SetFont(tk::MakeFont("ＭＳ 明朝", 10));
  EXPECT_LT(late->Width(), before) << "a smaller font narrows it";
}

// A control given its font out of sight shows its caption in that font once it is shown,
// exactly as one given the font on the screen does.
TEST(ControlFont, AFontGivenOutOfSightShowsWithTheControl) {
  Window w;
  w.SetClientSize(460, 80);
  auto button = [&w](int x) {
    auto* b = w.Own<tk::Button>(&w);
    b->SetBounds(x, 10, 129, 55);
    return b;
  };
  const tk::Font brush = tk::MakeFont("ＤＦ祥南行書体W5", 24);
  tk::Button* early = button(10);
  early->SetFont(brush);
  early->SetCaption(sj("新歌会"));
  w.Show();
  tk::Button* late = button(160);
  late->Show();
  late->SetFont(brush);
  late->SetCaption(sj("新歌会"));
  tk::Button* plain = button(310);  // the default font, for contrast
  plain->Show();
  plain->SetCaption(sj("新歌会"));
  tk::test::PaintPending();

  int differentFromLate = 0, differentFromPlain = 0;
  for (int y = 0; y < 55; ++y) {
    for (int x = 0; x < 129; ++x) {
      tk::Color c = tk::test::ShownPixel(early, x, y);
      differentFromLate += c != tk::test::ShownPixel(late, x, y);
      differentFromPlain += c != tk::test::ShownPixel(plain, x, y);
    }
  }
  EXPECT_EQ(differentFromLate, 0);
  EXPECT_GT(differentFromPlain, 50) << "the brush face looks unlike the default one";
}

// Romaji's macrons are not in code page 932: the UTF-8 captions show them as given, the
// code page 932 readings name them "?", and a UTF-8 label still sizes itself to its caption.
TEST(Utf8Captions, ShowLettersCodePage932Lacks) {
  Window w;
  auto* plain = w.Own<tk::Label>(&w);
  plain->SetBounds(10, 10, 5, 5);
  plain->SetCaption(sj("o"));
  auto* label = w.Own<tk::Label>(&w);
  label->SetBounds(10, 40, 5, 5);
  w.Show();
  label->SetCaptionUtf8("\u014Dsaka no\nseki");
  EXPECT_EQ(label->CaptionUtf8(), "\u014Dsaka no\nseki");
  EXPECT_EQ(label->Caption(), "?saka no\nseki");
  EXPECT_GT(label->Width(), 4 * plain->Width());
  EXPECT_GT(label->Height(), plain->Height() * 3 / 2) << "two lines";
  label->SetCaption(sj("あ"));  // the code page 932 caption replaces it
  EXPECT_EQ(label->CaptionUtf8(), "あ");

  auto* table = w.Own<tk::SortableTable>(&w);
  table->SetColumns({sj("a")}, {80});
  table->SetRows({{{"y\u016Bgiri", std::nan(""), true}}, {{sj("あ"), 1}}});
  EXPECT_EQ(table->CellUtf8(0, 0), "y\u016Bgiri");
  EXPECT_EQ(table->CellText(0, 0), "y?giri");
  EXPECT_EQ(table->CellUtf8(1, 0), "あ") << "a code page 932 cell beside it";

  auto* text = w.Own<tk::MarkedText>(&w);
  text->SetUtf8Text({"\u014Deyama", "ikuno"}, 7);
  EXPECT_EQ(text->ShownUtf8(), "\u014Deyama\nikuno");
  EXPECT_EQ(text->MarkedUtf8(), "\u014Deyamai") << "the macron's letter counts once";
  EXPECT_EQ(text->Marked(), "?eyamai");
}

// A static text is a window of its own: it stands above a label or picture made after it
// over the same place, and both paint their parent's colour behind their captions.
TEST(MarkedText, MarksCountOverTheLinesAndPassSpacesBy) {
  Window w;
  auto* text = w.Own<tk::MarkedText>(&w);
  text->SetText({sj("あさ　ぼらけ"), sj("ありあけの")}, 6);
  EXPECT_EQ(ToUtf8(text->Shown()), "あさ　ぼらけ\nありあけの");
  EXPECT_EQ(ToUtf8(text->Marked()), "あさぼらけあ");
  text->SetText({sj("む")}, 3);  // more marked than there is: all of it
  EXPECT_EQ(ToUtf8(text->Marked()), "む");
}

TEST(StaticText, StandsAboveLabelsAndPicturesMadeAfterItAndGrowsWithItsCaption) {
  Window w;
  auto* panel = w.Own<tk::Panel>(&w);
  panel->SetBounds(0, 0, 300, 200);
  panel->SetColor(0x004040);
  w.Show();
  auto* name = w.Own<tk::StaticText>(panel);
  name->SetBounds(10, 10, 23, 23);
  name->Show();
  name->SetFont(tk::MakeFont("ＭＳ 明朝", 20, false, false, tk::clWhite));
  name->SetCaption(sj("少納言"));
  EXPECT_EQ(name->Left(), 10);
  EXPECT_EQ(name->Top(), 10);
  EXPECT_GT(name->Width(), 55) << "three characters of 20 pixels, not the 23 it was given";
  auto* score = w.Own<tk::Label>(panel);  // a blank over the name's last character
  score->SetBounds(50, 10, 5, 5);
  score->Show();
  score->SetFont(tk::MakeFont("ＭＳ 明朝", 20));
  score->SetCaption(sj("　"));
  auto* picture = w.Own<tk::Image>(panel);  // a red picture under the name's lower half
  picture->SetBounds(10, 20, 60, 40);
  picture->Show();
  tk::Canvas& c = picture->GetCanvas();
  c.SetPenColor(0xFF0000);
  c.SetBrushColor(0xFF0000);
  c.Rectangle(0, 0, 60, 40);
  tk::test::PaintPending();

  const tk::test::Screenshot shot = tk::test::Grab(panel);
  int ink = 0, panelColour = 0, red = 0;
  for (int y = name->Top(); y < name->Top() + name->Height(); ++y)
    for (int x = name->Left(); x < name->Left() + name->Width(); ++x) {
      const tk::Color pixel = shot.At(x, y);
      red += pixel == 0xFF0000;
      panelColour += pixel == 0x004040;
      if (x >= score->Left() && pixel != 0x004040) ++ink;
    }
  EXPECT_EQ(red, 0) << "the picture is under the name";
  EXPECT_GT(ink, 10) << "the name's last character shows over the label";
  EXPECT_GT(panelColour, name->Width() * name->Height() / 2) << "on the panel's colour";
  EXPECT_EQ(shot.At(picture->Left() + 30, picture->Top() + 30), 0xFF0000u) << "the picture shows";
}

namespace {

// Whether some pixel of what the control shows is near `color`, as a glyph's inner pixels are.
bool ShowsColour(tk::Control* control, tk::Color color) {
  const tk::test::Screenshot shot = tk::test::Grab(control);
  auto near = [](tk::Color a, tk::Color b, int shift) {
    return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 40;
  };
  for (tk::Color c : shot.pixels)
    if (near(c, color, 16) && near(c, color, 8) && near(c, color, 0)) return true;
  return false;
}

}  // namespace

// Only plain black text on a button's face or in a field takes the desktop's text colour: a
// text the game gives a colour of its own (the maroon of the wrong-touch list) keeps it, on
// a light desktop and a dark one.
TEST(DesktopColours, TextOfAColourOfItsOwnKeepsItOnAnyDesktop) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark desktop" : "light desktop");
    tk::test::UseDarkDesktop(dark);
    {
      Window w;
      const tk::Font red = tk::MakeFont("ＭＳ Ｐゴシック", 24, true, false, tk::clRed);
      auto* button = w.Own<tk::Button>(&w);
      button->SetBounds(10, 10, 120, 40);
      button->SetFont(red);
      button->SetCaption(sj("赤い字"));
      auto* edit = w.Own<tk::Edit>(&w);
      edit->SetBounds(10, 60, 120, 40);
      edit->SetFont(red);
      edit->SetText(sj("赤い字"));
      auto* memo = w.Own<tk::Memo>(&w);
      memo->SetBounds(10, 110, 160, 60);
      memo->SetFont(red);
      memo->Add(sj("赤い字"));
      tk::test::ShowActive(&w);
      tk::test::PaintPending();
      EXPECT_TRUE(ShowsColour(button, tk::clRed)) << "button";
      EXPECT_TRUE(ShowsColour(edit, tk::clRed)) << "edit";
      EXPECT_TRUE(ShowsColour(memo, tk::clRed)) << "memo";
    }
    tk::test::UseDarkDesktop(false);
  }
}
