// The window's permanent controls at their design places, with their captions.
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

// One row of the design table. The control is reached through a function and not a pointer, so a
// row names a member without needing the window at hand; the name serves the failure trace.
struct Placed {
  const char* name;
  tk::Control* (*get)(TZashiki&);
  int x, y, w, h;
  const char* caption;  // empty: not a captioned control
};

// Stands in for a width or height that is not compared; the loop tests the two separately.
const int kFits = -1;  // sized to its caption

// Expands to two initialisers, the name and the getter, so one CONTROL fills the first two fields
// of Placed. The lambda captures nothing, which lets it convert to the plain function pointer in
// the table.
#define CONTROL(panel, n) #n, [](TZashiki & z) -> tk::Control* { return z.panel.n; }

// Tries the captioned kinds in turn. A static text is found by the Label cast, being a Label too.
// Any other control gives an empty text, so a row that expects a caption from one fails instead of
// being passed over.
Text CaptionOf(tk::Control* c) {
  if (auto* l = dynamic_cast<tk::Label*>(c)) return l->Caption();
  if (auto* b = dynamic_cast<tk::Button*>(c)) return b->Caption();
  if (auto* s = dynamic_cast<tk::SpeedButton*>(c)) return s->Caption();
  return {};
}

}  // namespace

// FirstTick() must not be called here, because the first new game moves and resizes many of these
// controls: PanelSub stands at x = 838 now and at 830 once size 3 is laid out.
TEST_F(GameTest, ControlsAtTheirDesignPlacesBeforeTheFirstTick) {
  TZashiki& z = Start();
  EXPECT_EQ(U8(z.Caption()), "鈴影百人一首　 Ver 2.2s");
  EXPECT_EQ(z.GetColor(), 0x003333u);
  const Placed table[] = {
      {CONTROL(side, PanelSub), 838, 38, 165, 713, ""},
      {CONTROL(side, IU), 22, 22, 113, 300, ""},
      {CONTROL(side, Bevel2), 8, 14, 141, 325, ""},
      {CONTROL(side, SBtext), 114, 344, 35, 22, "保存"},
      {CONTROL(side, BtnStart), 16, 368, 135, 25, "開　始"},
      {CONTROL(side, BtnAns), 16, 396, 51, 21, "正歌"},
      {CONTROL(side, SBtnRes), 74, 396, 25, 21, ""},
      {CONTROL(side, BtnPrn), 104, 396, 47, 21, "印刷"},
      {CONTROL(side, ImgS), 14, 420, 129, 157, ""},
      {CONTROL(side, BtnHuda), 16, 586, 129, 55, "新歌会"},
      {CONTROL(side, BtnExit), 16, 644, 131, 61, "終了"},
      {CONTROL(board, PanelMain), -14, -8, 833, 717, ""},
      {CONTROL(board, IG), 16, 4, 640, 641, ""},
      {CONTROL(strip, PanelG), 16, 652, 809, 65, ""},
      {CONTROL(strip, SpeedButton1), 8, 4, 25, 21, ""},
      {CONTROL(strip, IT), 44, 8, 245, 9, ""},
      {CONTROL(strip, BevelB), 344, 4, 81, 53, ""},
      {CONTROL(strip, ImgGirl), 356, 32, 20, 20, ""},
      {CONTROL(strip, BevelG), 452, 3, 81, 54, ""},
      {CONTROL(strip, ImgBoy), 460, 32, 20, 20, ""},
      {CONTROL(strip, BevelM), 564, 4, 81, 53, ""},
      // Static texts keep their top-left corners; their sizes follow their captions.
      {CONTROL(side, SText4), 16, 344, kFits, kFits, "歌番号"},
      {CONTROL(strip, StaticText2), 6, 26, kFits, kFits, "時間"},  // 6 right: whole in the window
      {CONTROL(strip, STextPB), 352, 6, kFits, kFits, "小町"},  // start-up shows the names
      {CONTROL(strip, STextVS), 432, 18, kFits, kFits, "VS"},
      {CONTROL(strip, STextPA), 460, 6, kFits, kFits, "業平"},
      {CONTROL(strip, STextMVS), 540, 18, kFits, kFits, "VS"},
      {CONTROL(strip, STextOut), 572, 6, kFits, kFits, "召上"},
      {CONTROL(resultsScreen, StaticTextR), 49, 9, kFits, kFits, "成績の記録 "},
      {CONTROL(resultsScreen, StaticTextName), 28, 52, kFits, kFits, "あなたの名前"},
      {CONTROL(resultsScreen, StaticText21), 64, 108, kFits, kFits, "今回の得点　"},
      {CONTROL(resultsScreen, StaticTextOder), 64, 144, kFits, kFits, "現在の順位"},
  };
  for (const Placed& p : table) {
    tk::Control* c = p.get(z);
    SCOPED_TRACE(p.name);
    EXPECT_EQ(c->Left(), p.x);
    EXPECT_EQ(c->Top(), p.y);
    if (p.w != kFits) {
      EXPECT_EQ(c->Width(), p.w);
    }
    if (p.h != kFits) {
      EXPECT_EQ(c->Height(), p.h);
    }
    // A row with an empty caption has only its place and size compared.
    if (*p.caption) {
      EXPECT_EQ(U8(CaptionOf(c)), p.caption);
    }
  }
}

// Also run before the first tick, so these are start-up values. Static texts such as STextOut
// share the table with ordinary labels because the row holds a tk::Label pointer.
TEST_F(GameTest, LabelsStartWithTheirDesignCaptionsAndFonts) {
  TZashiki& z = Start();
  struct Captioned {
    tk::Label* label;
    const char* caption;
    const char* face;
    int px;
    bool bold;
  } table[] = {
      {z.side.SText4, "歌番号", "ＤＦＰ行書体", 16, false},
      {z.strip.StaticText2, "時間", "ＤＦＧ祥南行書体W5", 19, false},
      {z.strip.LTime, "０　", "ＭＳ 明朝", 13, true},
      {z.strip.LblQues, "出題 ", "ＭＳ 明朝", 15, false},
      {z.strip.LblKaitou, "正解", "ＭＳ 明朝", 15, false},
      {z.strip.STextOut, "召上", "ＤＦＧ祥南行書体W5", 19, false},
      {z.strip.STextVS, "VS", "ＭＳ 明朝", 13, true},
      {z.strip.LabelTB, " 0", "ＭＳ 明朝", 15, true},
      {z.strip.LabelTA, " 0", "ＭＳ 明朝", 13, true},
      {z.strip.LblC, " 0", "ＭＳ 明朝", 13, true},
  };
  for (const Captioned& c : table) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(U8(c.label->Caption()), c.caption);
    EXPECT_EQ(U8(c.label->GetFont().face), c.face);
    EXPECT_EQ(c.label->GetFont().px, c.px);
    EXPECT_EQ(c.label->GetFont().bold, c.bold);
  }
  // The table has no column for colour, so the colours are checked one by one, as is the exit
  // button's font.
  EXPECT_EQ(z.strip.LblQues->GetFont().color, tk::clMaroon);
  EXPECT_EQ(z.side.SText4->GetFont().color, tk::clSilver);
  EXPECT_EQ(z.side.BtnExit->GetFont().px, 29);
  EXPECT_TRUE(z.side.BtnExit->GetFont().bold);
}

TEST_F(GameTest, ExitCommandClosesTheWindow) {
  TZashiki& z = Start();
  // The window is shown first and checked, since finding it hidden after the command proves
  // nothing unless it was visible before.
  z.Show();
  EXPECT_TRUE(tk::test::IsShown(&z));
  // Drops what start-up sent to the players, so the lists below hold only what the exit command
  // caused, in order.
  ForgetSounds(z);
  z.menus.Exit2->Click();
  EXPECT_FALSE(tk::test::IsShown(&z));
  EXPECT_EQ(Commands(z, z.sounds.MPly1), (std::vector<std::string>{"play", "close"}))
      << "the exit sound, then silence";
  // The other three players get a single close and no play.
  for (tk::MediaPlayer* p : {z.sounds.MPly2, z.sounds.MPly3, z.sounds.MPly4})
    EXPECT_EQ(Commands(z, p), (std::vector<std::string>{"close"}));
}

namespace {

// How wide a caption is as a label draws it, in the same font.
int CaptionWidth(TZashiki& z, tk::Control* parent, const tk::Font& font, const Text& caption) {
  // The probe is made through the window's Own, so nothing is freed here, and each call adds one
  // more label to the parent.
  auto* probe = z.Own<tk::Label>(parent);
  probe->SetFont(font);
  probe->SetCaption(caption);
  probe->Show();
  const int width = probe->Width();
  // The width is read while the probe is shown; hiding it afterwards keeps it from staying visible
  // on the panel.
  probe->Hide();
  return width;
}

}  // namespace

// A name set at run time grows its static text to the right, its top-left corner kept, so
// the whole name shows as "召上" does.
TEST_F(DealtGameTest, PlayersNamesShowWholeAtTheirRunTimeCaptions) {
  tk::test::ShowActive(&z());
  // The second pair changes both names, and "少納言" is one character longer than "小町", so a box that
  // kept its earlier width would be too narrow.
  for (auto [a, b] : {std::pair{"業平", "小町"}, std::pair{"Taro", "少納言"}}) {
    SCOPED_TRACE(a);
    // The names go in through the registration's own controls and its OK button, so the captions
    // are set by the program and not by the test.
    z().registration.N19Click(nullptr);
    z().registration.CBoxA->SetText(sj(a));
    z().registration.CBoxB->SetText(sj(b));
    tk::test::Click(z().registration.BBtnOK);
    // The widths below mean something only if the new names have arrived, hence ASSERT.
    ASSERT_EQ(U8(z().strip.STextPA->Caption()), a);
    ASSERT_EQ(U8(z().strip.STextPB->Caption()), b);
    for (tk::StaticText* name : {z().strip.STextPA, z().strip.STextPB}) {
      EXPECT_GE(name->Width(),
                CaptionWidth(z(), z().strip.PanelG, name->GetFont(), name->Caption()));
      EXPECT_GE(name->Height(), 19);
    }
    EXPECT_EQ(z().strip.STextPA->Left(), 460);
    EXPECT_EQ(z().strip.STextPA->Top(), 6);
    EXPECT_EQ(z().strip.STextPB->Left(), 352);
  }
  // These two captions do not depend on the names, but they are held to the same measured width.
  for (tk::StaticText* fixed : {z().strip.StaticText2, z().strip.STextOut}) {
    SCOPED_TRACE(U8(fixed->Caption()));
    EXPECT_GE(fixed->Width(),
              CaptionWidth(z(), z().strip.PanelG, fixed->GetFont(), fixed->Caption()));
  }
}

// At size 3 the reader display reaches down behind "歌番号" and the poem number: they stand
// on the side panel's colour, not on the reader's white.
TEST_F(DealtGameTest, PoemNumberStandsOnTheSidePanelsColour) {
  // The overlap belongs to size 3, so the test stops at once if the fixture deals another size.
  ASSERT_EQ(z().options.GamenSize, 3);
  tk::test::ShowActive(&z());
  tk::test::PaintPending();
  // Without an overlap no white could show through and the test would pass for nothing. At size 3
  // the display ends at 24 + 390 = 414, well below the top of the label at 344.
  ASSERT_GT(z().side.IU->Top() + z().side.IU->Height(), z().side.SText4->Top())
      << "the reader lies behind";
  // The side panel as it paints itself with what stands on it (the window of a headless
  // screen is narrower than the panel's place at this size).
  const tk::test::Screenshot panel = tk::test::Grab(z().side.PanelSub);
  // The labels' places are used directly as pixel positions in the picture, which holds only at
  // one picture pixel per unit.
  ASSERT_EQ(tk::test::PixelRatio(z().side.PanelSub), 1.0);
  // The cast gives both elements of the braced list one type, which the loop needs.
  for (tk::Label* label : {static_cast<tk::Label*>(z().side.SText4), z().side.LabelN}) {
    SCOPED_TRACE(U8(label->Caption()));
    // A label without area would run the loops zero times and leave the white count at 0 whatever
    // was drawn.
    ASSERT_GT(label->Width() * label->Height(), 0);
    int white = 0, panelColour = 0;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
      for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
        // Each comparison adds 0 or 1. Pixels of the characters that match neither colour exactly
        // count for neither sum, which is why half the area is enough: a label of 48 by 16 needs
        // more than 384 of its 768 pixels.
        white += panel.At(x, y) == tk::clWhite;
        panelColour += panel.At(x, y) == 0x004040;
      }
    EXPECT_EQ(white, 0);
    EXPECT_GT(panelColour, label->Width() * label->Height() / 2) << "mostly the panel's colour";
  }
}
