// Player registration: the two modes, the name lists with their add and erase buttons,
// and "OK" taking the names as they stand.
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

// Keeps the list's order and its repeats, so comparing the result with a literal checks both where
// a name was sorted in and how many copies there are.
std::vector<std::string> Names(tk::ComboBox* box) {
  std::vector<std::string> names;
  for (const Text& item : box->Items()) names.push_back(U8(item));
  return names;
}

// The order is that of the names' Shift-JIS codes, not of Unicode, where 業 (U+696D) would come
// before 貫 (U+8CAB). A name added to this list has to go in at its Shift-JIS place.
const std::vector<std::string> kBuiltIn = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

// What the mode switch shows and hides as one group, including the 北 label inside the registration
// panel. CBoxB is not in the group, so these tests say nothing about its visibility.
std::vector<tk::Control*> PlayerBControls(TZashiki& z) {
  return {z.strip.ImgGirl, z.strip.LabelTB, z.strip.LblB,         z.strip.STextVS,
          z.strip.STextPB, z.strip.BevelB,  z.registration.STextB};
}

// The bitmap's pixels, row by row.
std::vector<tk::Color> PixelsOf(tk::Canvas& c) {
  // Only colours are kept, not the size: a plain 20 x 10 picture and a plain 10 x 20 one would
  // compare equal.
  std::vector<tk::Color> pixels;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) pixels.push_back(c.Pixel(x, y));
  return pixels;
}

// Adds nothing to the dealt game but a test name of its own. The start-up test below uses GameTest
// instead, because it has to look at the window between Start() and the first tick.
class RegistrationTest : public DealtGameTest {};

}  // namespace

TEST_F(GameTest, TwoPlayerStartUpOpensTheRegistrationPanelUntilTheFirstTick) {
  TZashiki& z = Start();
  EXPECT_EQ(z.options.Taisen, 1);
  EXPECT_TRUE(z.registration.PanelEnt->Visible());
  EXPECT_EQ(U8(z.registration.CBoxA->GetText()), "業平");
  EXPECT_EQ(U8(z.registration.CBoxB->GetText()), "小町");
  EXPECT_EQ(U8(z.strip.STextPA->Caption()), "業平");
  EXPECT_EQ(U8(z.strip.STextPB->Caption()), "小町");
  for (tk::Control* c : PlayerBControls(z)) EXPECT_TRUE(c->Visible());
  // Both cursors facing left on the start cell, though neither player has chosen a sprite.
  tk::Canvas& board = z.board.IG->GetCanvas();
  // Samples one pixel inside each sprite. Cell (4, 2) starts at (320, 320), so A's sample is at
  // (338, 338) and B's, from its own offset in the cell, at (382, 460).
  EXPECT_EQ(board.Pixel(4 * 80 + 8 + 10, 2 * 160 + 8 + 10),
            z.sprites.Chara[1]->GetCanvas().Pixel(10, 10));
  EXPECT_EQ(board.Pixel(4 * 80 + 52 + 10, 2 * 160 + 130 + 10),
            z.sprites.Chara[5]->GetCanvas().Pixel(10, 10));
  // The pictures just found on the board were therefore not drawn through these pointers, which
  // stay null until the player's first move key.
  EXPECT_EQ(z.sprites.SpriteA, nullptr);
  EXPECT_EQ(z.sprites.SpriteB, nullptr);
  EXPECT_EQ(PixelsOf(z.strip.ImgBoy->GetCanvas()), PixelsOf(z.sprites.Chara[1]->GetCanvas()));
  EXPECT_EQ(PixelsOf(z.strip.ImgGirl->GetCanvas()), PixelsOf(z.sprites.Chara[5]->GetCanvas()));
  EXPECT_TRUE(z.strip.ImgBoy->Visible());

  FirstTick();
  EXPECT_FALSE(z.registration.PanelEnt->Visible()) << "closed without a confirmation";
  // OK was never clicked, so the default name must already be in force without being read from the
  // field.
  EXPECT_EQ(U8(z.options.NameA), "業平");
  EXPECT_EQ(U8(z.strip.STextPA->Caption()), "業平");
}

TEST_F(RegistrationTest, ThePanelAsLaidOut) {
  TZashiki& w = z();
  EXPECT_EQ(w.registration.PanelEnt->Left(), 184);
  EXPECT_EQ(w.registration.PanelEnt->Top(), 142);
  EXPECT_EQ(w.registration.PanelEnt->Width(), 253);
  EXPECT_EQ(w.registration.PanelEnt->Height(), 269);
  EXPECT_EQ(w.registration.PanelEnt->GetColor(), 0x629D71u);
  EXPECT_EQ(U8(w.registration.STextEnt->Caption()), "対戦者の登録");
  EXPECT_EQ(U8(w.registration.STextA->Caption()), "南");
  EXPECT_EQ(U8(w.registration.STextB->Caption()), "北");
  for (tk::ComboBox* box : {w.registration.CBoxA, w.registration.CBoxB}) {
    EXPECT_EQ(Names(box), kBuiltIn) << "sorted";
    EXPECT_EQ(box->DropDownCount(), 10);
    EXPECT_EQ(box->ItemHeight(), 15);
    EXPECT_EQ(box->Width(), 153);
  }
  EXPECT_EQ(w.registration.CBoxB->Top(), 152);
  EXPECT_EQ(U8(w.registration.BtnEntA->Caption()), "追加");
  EXPECT_EQ(U8(w.registration.BtnEraseB->Caption()), "消去");
  // The two erase buttons differ in width, so one shared number would not fit both.
  EXPECT_EQ(w.registration.BtnEraseA->Width(), 37);
  EXPECT_EQ(w.registration.BtnEraseB->Width(), 41);
  EXPECT_EQ(w.registration.BBtnOK->Caption(), "OK");
  EXPECT_EQ(w.registration.BBtnOK->Left(), 164);
  EXPECT_EQ(w.registration.BBtnOK->Width(), 75);
}

// The steps build on each other. List A goes from 6 names to 7, 5 and then 6, and list B from 6 to
// 7, 8 and back to 7. Adding writes to both lists without looking for a repeat, while erasing
// removes every equal name from its own list only.
TEST_F(RegistrationTest, AddingPutsANameIntoBothListsEvenTwiceAndErasingClearsOneList) {
  TZashiki& w = z();
  w.menus.N19->Trigger();
  w.registration.CBoxA->SetText(sj("業平"));
  tk::test::Click(w.registration.BtnEntA);  // already in both lists: now twice in each
  std::vector<std::string> twice = {"貫之", "業平", "業平", "式部", "小町", "少納言", "菅家"};
  EXPECT_EQ(Names(w.registration.CBoxA), twice);
  EXPECT_EQ(Names(w.registration.CBoxB), twice);

  tk::test::Click(w.registration.BtnEraseA);  // both copies leave list A; list B keeps them
  EXPECT_EQ(Names(w.registration.CBoxA),
            (std::vector<std::string>{"貫之", "式部", "小町", "少納言", "菅家"}));
  EXPECT_EQ(Names(w.registration.CBoxB), twice);
  EXPECT_EQ(U8(w.registration.CBoxA->GetText()), "業平") << "the edit text stays";

  // The field still says 業平, so this click searches for a name that list A no longer has and must
  // leave its five items alone.
  tk::test::Click(w.registration.BtnEraseA);  // no item matches any more
  EXPECT_EQ(Names(w.registration.CBoxA).size(), 5u);

  w.registration.CBoxB->SetText(sj("定家"));
  tk::test::Click(w.registration.BtnEntB);
  EXPECT_EQ(Names(w.registration.CBoxB).size(), 8u);
  EXPECT_EQ(Names(w.registration.CBoxA),
            (std::vector<std::string>{"貫之", "式部", "小町", "少納言", "菅家", "定家"}));
  // 定 is only the beginning of 定家. A prefix match would bring list B down to 7 here.
  w.registration.CBoxB->SetText(sj("定"));  // erasing compares whole names
  tk::test::Click(w.registration.BtnEraseB);
  EXPECT_EQ(Names(w.registration.CBoxB).size(), 8u);
  w.registration.CBoxB->SetText(sj("定家"));
  tk::test::Click(w.registration.BtnEraseB);
  EXPECT_EQ(Names(w.registration.CBoxB), twice);
  EXPECT_EQ(Names(w.registration.CBoxA).size(), 6u);
}

// OK copies each field to the options and from there to the strip's caption, refusing nothing, so
// later code has to cope with an empty name.
TEST_F(RegistrationTest, OkTakesTheNamesAsTheyStandEvenEmptyOrEqual) {
  TZashiki& w = z();
  w.menus.N19->Trigger();
  ASSERT_TRUE(w.registration.PanelEnt->Visible());
  w.registration.CBoxA->SetText("");
  w.registration.CBoxB->SetText(sj("式部"));
  tk::test::Click(w.registration.BBtnOK);
  EXPECT_FALSE(w.registration.PanelEnt->Visible());
  EXPECT_EQ(w.options.NameA, "");
  EXPECT_EQ(w.strip.STextPA->Caption(), "");
  EXPECT_EQ(U8(w.options.NameB), "式部");
  EXPECT_EQ(U8(w.strip.STextPB->Caption()), "式部");

  w.menus.N19->Trigger();  // reopening shows the names in force
  // The empty name must come back as empty, not be replaced by a default such as 業平.
  EXPECT_EQ(w.registration.CBoxA->GetText(), "");
  w.registration.CBoxA->SetText(sj("式部"));
  tk::test::Click(w.registration.BBtnOK);
  // Both are now 式部, so a name cannot serve to tell the players apart.
  EXPECT_EQ(w.options.NameA, w.options.NameB);
}

TEST_F(RegistrationTest, TheComputerModeHidesPlayerBAndLeavesThePanelAsItWas) {
  TZashiki& w = z();
  w.menus.N19->Trigger();
  // Hidden first, so that finding it visible afterwards shows the menu item opened it.
  w.Cpanel->Hide();
  w.menus.N10->Trigger();  // 対戦 → コンピュータ の強さ while the panel is open
  EXPECT_EQ(w.options.Taisen, 0);
  EXPECT_TRUE(w.Cpanel->Visible()) << "the strength is chosen in the control panel";
  for (tk::Control* c : PlayerBControls(w)) EXPECT_FALSE(c->Visible());
  EXPECT_TRUE(w.registration.PanelEnt->Visible()) << "the panel stays open";
  // The casts give the braced list a single element type, which the loop needs because the
  // controls are of different classes.
  for (tk::Control* c :
       {static_cast<tk::Control*>(w.strip.ImgBoy), static_cast<tk::Control*>(w.strip.STextPA),
        static_cast<tk::Control*>(w.strip.STextOut), static_cast<tk::Control*>(w.strip.LabelTC)})
    EXPECT_TRUE(c->Visible());
  w.registration.CBoxA->SetText(sj("貫之"));
  tk::test::Click(w.registration.BBtnOK);
  EXPECT_EQ(U8(w.options.NameA), "貫之") << "its OK still sets the names";

  char key = 'c';
  w.sprites.FormKeyPress(&w, key);  // the cursors stay active against the computer
  EXPECT_EQ(w.sprites.ColB, 5);

  w.menus.N19->Trigger();
  EXPECT_EQ(w.options.Taisen, 1);
  for (tk::Control* c : PlayerBControls(w)) EXPECT_TRUE(c->Visible());
}
