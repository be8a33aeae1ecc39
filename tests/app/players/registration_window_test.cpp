// Player registration: the two modes, the name lists with their add and erase buttons,
// and "OK" taking the names as they stand.
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

std::vector<std::string> Names(tk::ComboBox* box) {
  std::vector<std::string> names;
  for (const Text& item : box->Items()) names.push_back(U8(item));
  return names;
}

const std::vector<std::string> kBuiltIn = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

std::vector<tk::Control*> PlayerBControls(TZashiki& z) {
  return {z.ImgGirl, z.LabelTB, z.LblB, z.STextVS, z.STextPB, z.BevelB, z.STextB};
}

// The bitmap's pixels, row by row.
std::vector<tk::Color> PixelsOf(tk::Canvas& c) {
  std::vector<tk::Color> pixels;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) pixels.push_back(c.Pixel(x, y));
  return pixels;
}

class RegistrationTest : public DealtGameTest {};

}  // namespace

TEST_F(GameTest, TwoPlayerStartUpOpensTheRegistrationPanelUntilTheFirstTick) {
  TZashiki& z = Start();
  EXPECT_EQ(z.Taisen, 1);
  EXPECT_TRUE(z.PanelEnt->Visible());
  EXPECT_EQ(U8(z.CBoxA->GetText()), "業平");
  EXPECT_EQ(U8(z.CBoxB->GetText()), "小町");
  EXPECT_EQ(U8(z.STextPA->Caption()), "業平");
  EXPECT_EQ(U8(z.STextPB->Caption()), "小町");
  for (tk::Control* c : PlayerBControls(z)) EXPECT_TRUE(c->Visible());
  // Both cursors facing left on the start cell, though neither player has chosen a sprite.
  tk::Canvas& board = z.IG->GetCanvas();
  EXPECT_EQ(board.Pixel(4 * 80 + 8 + 10, 2 * 160 + 8 + 10), z.Chara[1]->GetCanvas().Pixel(10, 10));
  EXPECT_EQ(board.Pixel(4 * 80 + 52 + 10, 2 * 160 + 130 + 10),
            z.Chara[5]->GetCanvas().Pixel(10, 10));
  EXPECT_EQ(z.SpriteA, nullptr);
  EXPECT_EQ(z.SpriteB, nullptr);
  EXPECT_EQ(PixelsOf(z.ImgBoy->GetCanvas()), PixelsOf(z.Chara[1]->GetCanvas()));
  EXPECT_EQ(PixelsOf(z.ImgGirl->GetCanvas()), PixelsOf(z.Chara[5]->GetCanvas()));
  EXPECT_TRUE(z.ImgBoy->Visible());

  FirstTick();
  EXPECT_FALSE(z.PanelEnt->Visible()) << "closed without a confirmation";
  EXPECT_EQ(U8(z.NameA), "業平");
  EXPECT_EQ(U8(z.STextPA->Caption()), "業平");
}

TEST_F(RegistrationTest, ThePanelAsLaidOut) {
  TZashiki& w = z();
  EXPECT_EQ(w.PanelEnt->Left(), 184);
  EXPECT_EQ(w.PanelEnt->Top(), 142);
  EXPECT_EQ(w.PanelEnt->Width(), 253);
  EXPECT_EQ(w.PanelEnt->Height(), 269);
  EXPECT_EQ(w.PanelEnt->GetColor(), 0x629D71u);
  EXPECT_EQ(U8(w.STextEnt->Caption()), "対戦者の登録");
  EXPECT_EQ(U8(w.STextA->Caption()), "南");
  EXPECT_EQ(U8(w.STextB->Caption()), "北");
  for (tk::ComboBox* box : {w.CBoxA, w.CBoxB}) {
    EXPECT_EQ(Names(box), kBuiltIn) << "sorted";
    EXPECT_EQ(box->DropDownCount(), 10);
    EXPECT_EQ(box->ItemHeight(), 15);
    EXPECT_EQ(box->Width(), 153);
  }
  EXPECT_EQ(w.CBoxB->Top(), 152);
  EXPECT_EQ(U8(w.BtnEntA->Caption()), "追加");
  EXPECT_EQ(U8(w.BtnEraseB->Caption()), "消去");
  EXPECT_EQ(w.BtnEraseA->Width(), 37);
  EXPECT_EQ(w.BtnEraseB->Width(), 41);
  EXPECT_EQ(w.BBtnOK->Caption(), "OK");
  EXPECT_EQ(w.BBtnOK->Left(), 164);
  EXPECT_EQ(w.BBtnOK->Width(), 75);
}

TEST_F(RegistrationTest, AddingPutsANameIntoBothListsEvenTwiceAndErasingClearsOneList) {
  TZashiki& w = z();
  w.N19->Trigger();
  w.CBoxA->SetText(sj("業平"));
  tk::test::Click(w.BtnEntA);  // already in both lists: now twice in each
  std::vector<std::string> twice = {"貫之", "業平", "業平", "式部", "小町", "少納言", "菅家"};
  EXPECT_EQ(Names(w.CBoxA), twice);
  EXPECT_EQ(Names(w.CBoxB), twice);

  tk::test::Click(w.BtnEraseA);  // both copies leave list A; list B keeps them
  EXPECT_EQ(Names(w.CBoxA), (std::vector<std::string>{"貫之", "式部", "小町", "少納言", "菅家"}));
  EXPECT_EQ(Names(w.CBoxB), twice);
  EXPECT_EQ(U8(w.CBoxA->GetText()), "業平") << "the edit text stays";

  tk::test::Click(w.BtnEraseA);  // no item matches any more
  EXPECT_EQ(Names(w.CBoxA).size(), 5u);

  w.CBoxB->SetText(sj("定家"));
  tk::test::Click(w.BtnEntB);
  EXPECT_EQ(Names(w.CBoxB).size(), 8u);
  EXPECT_EQ(Names(w.CBoxA), (std::vector<std::string>{"貫之", "式部", "小町", "少納言", "菅家", "定家"}));
  w.CBoxB->SetText(sj("定"));  // erasing compares whole names
  tk::test::Click(w.BtnEraseB);
  EXPECT_EQ(Names(w.CBoxB).size(), 8u);
  w.CBoxB->SetText(sj("定家"));
  tk::test::Click(w.BtnEraseB);
  EXPECT_EQ(Names(w.CBoxB), twice);
  EXPECT_EQ(Names(w.CBoxA).size(), 6u);
}

TEST_F(RegistrationTest, OkTakesTheNamesAsTheyStandEvenEmptyOrEqual) {
  TZashiki& w = z();
  w.N19->Trigger();
  ASSERT_TRUE(w.PanelEnt->Visible());
  w.CBoxA->SetText("");
  w.CBoxB->SetText(sj("式部"));
  tk::test::Click(w.BBtnOK);
  EXPECT_FALSE(w.PanelEnt->Visible());
  EXPECT_EQ(w.NameA, "");
  EXPECT_EQ(w.STextPA->Caption(), "");
  EXPECT_EQ(U8(w.NameB), "式部");
  EXPECT_EQ(U8(w.STextPB->Caption()), "式部");

  w.N19->Trigger();  // reopening shows the names in force
  EXPECT_EQ(w.CBoxA->GetText(), "");
  w.CBoxA->SetText(sj("式部"));
  tk::test::Click(w.BBtnOK);
  EXPECT_EQ(w.NameA, w.NameB);
}

TEST_F(RegistrationTest, TheComputerModeHidesPlayerBAndLeavesThePanelAsItWas) {
  TZashiki& w = z();
  w.N19->Trigger();
  w.Cpanel->Hide();
  w.N10->Trigger();  // 対戦 → コンピュータ の強さ while the panel is open
  EXPECT_EQ(w.Taisen, 0);
  EXPECT_TRUE(w.Cpanel->Visible()) << "the strength is chosen in the control panel";
  for (tk::Control* c : PlayerBControls(w)) EXPECT_FALSE(c->Visible());
  EXPECT_TRUE(w.PanelEnt->Visible()) << "the panel stays open";
  for (tk::Control* c : {static_cast<tk::Control*>(w.ImgBoy), static_cast<tk::Control*>(w.STextPA),
                         static_cast<tk::Control*>(w.STextOut), static_cast<tk::Control*>(w.LabelTC)})
    EXPECT_TRUE(c->Visible());
  w.CBoxA->SetText(sj("貫之"));
  tk::test::Click(w.BBtnOK);
  EXPECT_EQ(U8(w.NameA), "貫之") << "its OK still sets the names";

  char key = 'c';
  w.FormKeyPress(&w, key);  // the cursors stay active against the computer
  EXPECT_EQ(w.ColB, 5);

  w.N19->Trigger();
  EXPECT_EQ(w.Taisen, 1);
  for (tk::Control* c : PlayerBControls(w)) EXPECT_TRUE(c->Visible());
}
