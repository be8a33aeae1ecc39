// The instructions panel: opening on either tab, the two sizes a tab change gives, the
// instructions text, and the key fields taking effect only through "さよなら".
#include <string>
#include <vector>

#include "app/instructions/instructions_text.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

// Checks the instructions panel on a dealt game: its text, its places and sizes, and the way its
// key fields become the key map. The menu items open the panel on a page, SelectPage changes tabs
// as a player would, and SpeedButton3 closes the panel and stores the keys. Sizes depend on the
// path taken to a page, so the steps within a test cannot be reordered. The cursor positions ColA,
// RowA, ColB and RowB show which action a key had.
struct Size {
  int w, h;
  bool operator==(const Size&) const = default;
};
Size SizeOf(tk::Control* c) { return {c->Width(), c->Height()}; }

// Row by row from the top, so two pictures can be compared whole with one EXPECT_EQ.
std::vector<tk::Color> PixelsOf(tk::Canvas& c) {
  std::vector<tk::Color> pixels;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) pixels.push_back(c.Pixel(x, y));
  return pixels;
}

class InstructionsTest : public DealtGameTest {
 protected:
  // Hands the key straight to the game's handler, so no window has to be shown or focused;
  // tk::test::Type goes through an edit field instead.
  void Press(char key) { z().sprites.FormKeyPress(&z(), key); }
};

// Compares bytes. A string shorter than the prefix simply does not match, so empty lines need no
// check of their own.
bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Title and blank line take indices 0 and 1 and the closing space takes 77. The 75 lines between
// are 10 headings, 10 blank lines and 55 lines of prose.
TEST(InstructionsText, TitleTenHeadingsAndIndentedProseIn78Lines) {
  std::vector<std::string> lines;
  for (const Text& line : InstructionsText()) lines.push_back(U8(line));
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[0], "            　「 使用上の注意等 」");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines.back(), " ");
  const std::vector<std::string> headings = {
      "１　画面サイズ　", "２　取札のON/OFF",       "３　形式　",
      "４　対戦",         "５　オプション",         "６　操作",
      "７　成績の記録について", "８　移動アイコンのデザイン", "９  お手つきの履歴",
      "１０　その他"};
  // After the title: each section is its heading, at least one line of prose, a blank line.
  std::size_t i = 2;
  for (const std::string& heading : headings) {
    SCOPED_TRACE(heading);
    // Stops the test here if the text runs out, before lines[i] would read past the end.
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i], heading);
    ++i;
    std::size_t prose = 0;
    // Prose is indented by one full-width space or two ordinary ones. Only a truly empty line ends
    // a section; the closing line, a single space, does not count as empty.
    for (; i < lines.size() && !lines[i].empty(); ++i, ++prose)
      EXPECT_TRUE(StartsWith(lines[i], "　") || StartsWith(lines[i], "  ")) << lines[i];
    EXPECT_GE(prose, 1u);
    ++i;  // the blank line
  }
  EXPECT_EQ(i, lines.size() - 1) << "only the closing space follows the last section";
}

TEST_F(InstructionsTest, ThePanelStartsHiddenOnTheKeyTabAtItsCreationSizes) {
  TZashiki& w = z();
  EXPECT_FALSE(w.instructions.PanelKey->Visible());
  EXPECT_EQ(w.instructions.PageKEY->ActivePage(), w.instructions.KTabSheetKEY);
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{488, 412}));
  EXPECT_EQ(SizeOf(w.instructions.PageKEY), (Size{468, 356}));
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{441, 313}));
  EXPECT_EQ(w.instructions.PanelKey->GetColor(), 0x004040u);
  EXPECT_EQ(w.instructions.PanelKey->Left(), 200) << "placed by the new game's layout";
  EXPECT_EQ(w.instructions.PanelKey->Top(), 100);
  EXPECT_EQ(U8(w.instructions.StaticText1->Caption()), "いらっしゃいませ");
  EXPECT_EQ(U8(w.instructions.PLblTitle->Caption()), "各種説明");
  EXPECT_EQ(U8(w.instructions.SBtnKPrn->Caption()), "印刷");
  EXPECT_EQ(U8(w.instructions.SpeedButton3->Caption()), "さよなら");
  EXPECT_EQ(U8(w.instructions.Label1->Caption()), "すずかげ");
  EXPECT_EQ(U8(w.instructions.Label2->Caption()), "Ｖｅｒ　２．２ｓ");
  EXPECT_EQ(w.instructions.MemoKihon->Lines(), InstructionsText());

  // Listed in the order of the key map, player A's right, left, down, up and select, then the same
  // for player B: together "]:\[;czxs ".
  struct Field {
    tk::Edit* edit;
    const char* text;
    int left, top;
  } fields[] = {{w.instructions.EditR1, "]", 292, 48},  {w.instructions.EditL1, ":", 188, 52},
                {w.instructions.EditD1, "\\", 244, 96}, {w.instructions.EditU1, "[", 240, 8},
                {w.instructions.EditKet1, ";", 80, 96}, {w.instructions.EditR2, "c", 296, 188},
                {w.instructions.EditL2, "z", 196, 188}, {w.instructions.EditD2, "x", 248, 240},
                {w.instructions.EditU2, "s", 244, 144}, {w.instructions.EditKet2, " ", 76, 228}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(f.edit->GetText(), f.text);
    EXPECT_EQ(f.edit->Left(), f.left);
    EXPECT_EQ(f.edit->Top(), f.top);
    EXPECT_EQ(SizeOf(f.edit), (Size{25, 29}));
  }
  EXPECT_EQ(U8(w.instructions.StaticText3->Caption()), "キャラクタ　１");
  // The new size is laid out by the new game that BtnHudaClick starts, so everything expected at
  // the first size is checked above this point.
  w.options.GamenSize = 2;
  w.side.BtnHudaClick(nullptr);
  EXPECT_EQ(w.instructions.PanelKey->Left(), 120) << "the small sizes place it further up and left";
  EXPECT_EQ(w.instructions.PanelKey->Top(), 60);
  EXPECT_EQ(U8(w.instructions.StaticText16->Caption()), "決定");
  EXPECT_EQ(U8(w.instructions.StaticText13->Caption()), "→");
}

// Three sizes of panel tell the paths apart: 488 x 412 from creation, 560 x 500 after a change to
// the instructions tab, 460 x 397 after a change to the key or third tab. The memo grows to 526 x
// 400 on the first change to its own tab and keeps that size afterwards.
TEST_F(InstructionsTest, HelpOpensOnTheInstructionsAndTwoTabChangesResizeThePanelTwice) {
  TZashiki& w = z();
  tk::test::ShowActive(&w);
  w.menus.N11->Trigger();  // ﾍﾙﾌﾟ → 説明
  EXPECT_TRUE(tk::test::IsShown(w.instructions.PanelKey));
  EXPECT_EQ(w.instructions.PageKEY->ActivePage(), w.instructions.TabSheetMY);
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{488, 412}))
      << "a page chosen by the program resizes nothing";
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{441, 313}));
  EXPECT_TRUE(tk::test::ShowsHorizontalScrollBar(w.instructions.MemoKihon))
      << "both scroll bars, always";
  EXPECT_TRUE(tk::test::ShowsVerticalScrollBar(w.instructions.MemoKihon));
  // The two pictures on the page must equal the sprites Chara[1] and Chara[5] pixel for pixel.
  EXPECT_EQ(PixelsOf(w.instructions.ImgC1->GetCanvas()), PixelsOf(w.sprites.Chara[1]->GetCanvas()));
  EXPECT_EQ(PixelsOf(w.instructions.ImgC2->GetCanvas()), PixelsOf(w.sprites.Chara[5]->GetCanvas()));

  tk::test::SelectPage(w.instructions.PageKEY, 2);  // このソフト
  EXPECT_EQ(w.instructions.PageKEY->ActivePage(), w.instructions.KTabSheetCon);
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{460, 397}));
  EXPECT_EQ(SizeOf(w.instructions.PageKEY), (Size{450, 339}));
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{441, 313}));

  tk::test::SelectPage(w.instructions.PageKEY, 1);  // back to 基本操作
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{560, 500}));
  EXPECT_EQ(SizeOf(w.instructions.PageKEY), (Size{540, 450}));
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{526, 400}));

  tk::test::SelectPage(w.instructions.PageKEY, 0);  // キー操作: the small size, the memo as it was
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{460, 397}));
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{526, 400}));

  tk::test::Click(w.instructions.SpeedButton3);
  EXPECT_FALSE(w.instructions.PanelKey->Visible());
}

// A page of its own after the given three tells what the game has beyond them, at the
// instructions' size; the given pages stay as they are.
TEST_F(InstructionsTest, TheFourthPageTellsThePracticeTheRecordAndTheCommandLine) {
  TZashiki& w = z();
  tk::test::ShowActive(&w);
  w.menus.N11->Trigger();
  tk::test::SelectPage(w.instructions.PageKEY, 3);  // after このソフト
  ASSERT_EQ(w.instructions.PageKEY->ActivePage(), w.instructions.TabSheetFeatures);
  EXPECT_EQ(w.instructions.PageKEY->ActivePageIndex(), 3);
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{560, 500}));
  EXPECT_EQ(SizeOf(w.instructions.MemoFeatures), (Size{526, 400}));
  EXPECT_EQ(SizeOf(w.instructions.MemoKihon), (Size{441, 313})) << "the given page's memo as it was";
  std::string all;
  // The lines are joined with line breaks, so each phrase looked for has to stand unbroken on one
  // line.
  for (const Text& line : w.instructions.MemoFeatures->Lines()) all += U8(line) + "\n";
  for (const char* told : {"決まり字練習", "苦手な歌", "札の組", "成績表", "声で詠む",
                           "画面に合わせる", "--stats", "--readings", "--poems", "F1"})
    EXPECT_NE(all.find(told), std::string::npos) << told;
  EXPECT_EQ(w.instructions.MemoKihon->Lines(), InstructionsText());
}

// ColA begins at 4. Typing "]" makes it 5, "q" leaves it there, and "]" sent to the game makes it
// 6; once the panel is closed "q" makes it 7 and "]" does nothing.
TEST_F(InstructionsTest, AKeyEditedToQTakesEffectOnlyWithSayonara) {
  TZashiki& w = z();
  tk::test::ShowActive(&w);
  w.menus.N15->Trigger();  // 操作 → キーボード
  EXPECT_EQ(w.instructions.PageKEY->ActivePage(), w.instructions.KTabSheetKEY);
  EXPECT_EQ(SizeOf(w.instructions.PanelKey), (Size{488, 412}));
  // Typed as a player types: the old key typed into its own field still moves the cursor.
  w.instructions.EditR1->SetText("");
  w.instructions.EditR1->SetFocus();
  tk::test::Type(w.instructions.EditR1, "]");
  EXPECT_EQ(w.instructions.EditR1->GetText(), "]");
  EXPECT_EQ(w.sprites.ColA, 5);
  // Emptied again so that the field ends up holding "q" alone and not "]q".
  w.instructions.EditR1->SetText("");
  tk::test::Type(w.instructions.EditR1, "q");
  EXPECT_EQ(w.instructions.EditR1->GetText(), "q");
  EXPECT_EQ(w.sprites.ColA, 5) << "q acts only once the panel is closed";
  Press(']');
  EXPECT_EQ(w.sprites.ColA, 6);

  tk::test::Click(w.instructions.SpeedButton3);
  EXPECT_FALSE(w.instructions.PanelKey->Visible());
  EXPECT_EQ(w.options.KeyMap, "q:\\[;czxs ");
  Press('q');
  EXPECT_EQ(w.sprites.ColA, 7);
  Press(']');
  EXPECT_EQ(w.sprites.ColA, 7) << "the old key no longer acts";
}

// The map is the fields joined together and an action is found by position, so an empty field
// moves each later key one place forward. From "]:\[;czxs " the colon drops out, and "\" goes from
// third place, down, to second, left.
TEST_F(InstructionsTest, AClearedKeyFieldShiftsTheLaterKeys) {
  TZashiki& w = z();
  w.menus.N15->Trigger();
  w.instructions.EditL1->SetText("");  // player A's left key
  w.instructions.SpeedButton3Click(w.instructions.SpeedButton3);
  EXPECT_EQ(w.options.KeyMap, "]\\[;czxs ");
  Press('\\');  // now at position 2: player A left, where down was
  EXPECT_EQ(w.sprites.ColA, 3);
  // Still 2: as the down key "\" would have changed the row and left the column at 4.
  EXPECT_EQ(w.sprites.RowA, 2);
  Press(';');  // at 4: player A up
  EXPECT_EQ(w.sprites.RowA, 1);
  Press('c');  // at 5: player A's select; it previews and plays the take sound
  // Under the old map "c" was player B's right key; an unmoved ColB shows that it no longer is.
  EXPECT_EQ(w.sprites.ColB, 4);
  EXPECT_EQ(w.match.State().YomiTick, 30);
  Press(' ');  // at 9: player B up; position 10 has no key
  EXPECT_EQ(w.sprites.RowB, 1);
}

// One character goes to each field in map order, and fields beyond the end of the map are emptied:
// "abc" fills right, left and down of player A. Keys joins the fields again, and since empty ones
// add nothing the short map comes back unchanged.
TEST_F(InstructionsTest, KeysRFillsTheFieldsFromTheKeyMap) {
  TZashiki& w = z();
  w.options.KeyMap = "abc";
  w.instructions.KeysR();
  EXPECT_EQ(w.instructions.EditR1->GetText(), "a");
  EXPECT_EQ(w.instructions.EditD1->GetText(), "c");
  EXPECT_EQ(w.instructions.EditU1->GetText(), "");
  EXPECT_EQ(w.instructions.EditKet2->GetText(), "");
  w.instructions.Keys();
  EXPECT_EQ(w.options.KeyMap, "abc");
}
