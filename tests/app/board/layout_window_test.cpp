// The window's permanent controls at their design places, with their captions.
#include "tests/app/game_fixture.h"
#include "toolkit/testing.h"

namespace {

struct Placed {
  const char* name;
  tk::Control* (*get)(TZashiki&);
  int x, y, w, h;
  const char* caption;  // empty: not a captioned control
};

#define CONTROL(n) #n, [](TZashiki& z) -> tk::Control* { return z.n; }

Text CaptionOf(tk::Control* c) {
  if (auto* l = dynamic_cast<tk::Label*>(c)) return l->Caption();
  if (auto* b = dynamic_cast<tk::Button*>(c)) return b->Caption();
  if (auto* s = dynamic_cast<tk::SpeedButton*>(c)) return s->Caption();
  return {};
}

}  // namespace

TEST_F(GameTest, ControlsAtTheirDesignPlacesBeforeTheFirstTick) {
  TZashiki& z = Start();
  EXPECT_EQ(U8(z.Caption()), "鈴影百人一首　 Ver 2.2s");
  EXPECT_EQ(z.GetColor(), 0x003333u);
  const Placed table[] = {
      {CONTROL(PanelSub), 838, 38, 165, 713, ""},
      {CONTROL(IU), 22, 22, 113, 300, ""},
      {CONTROL(Bevel2), 8, 14, 141, 325, ""},
      {CONTROL(SBtext), 114, 344, 35, 22, "保存"},
      {CONTROL(BtnStart), 16, 368, 135, 25, "開　始"},
      {CONTROL(BtnAns), 16, 396, 51, 21, "正歌"},
      {CONTROL(SBtnRes), 74, 396, 25, 21, ""},
      {CONTROL(BtnPrn), 104, 396, 47, 21, "印刷"},
      {CONTROL(ImgS), 14, 420, 129, 157, ""},
      {CONTROL(BtnHuda), 16, 586, 129, 55, "新歌会"},
      {CONTROL(BtnExit), 16, 644, 131, 61, "終了"},
      {CONTROL(PanelMain), -14, -8, 833, 717, ""},
      {CONTROL(IG), 16, 4, 640, 641, ""},
      {CONTROL(PanelG), 16, 652, 809, 65, ""},
      {CONTROL(SpeedButton1), 8, 4, 25, 21, ""},
      {CONTROL(IT), 44, 8, 245, 9, ""},
      {CONTROL(BevelB), 344, 4, 81, 53, ""},
      {CONTROL(ImgGirl), 356, 32, 20, 20, ""},
      {CONTROL(BevelG), 452, 3, 81, 54, ""},
      {CONTROL(ImgBoy), 460, 32, 20, 20, ""},
      {CONTROL(BevelM), 564, 4, 81, 53, ""},
      // Static texts keep the sizes they were given, whatever their text.
      {CONTROL(SText4), 16, 344, 52, 20, "歌番号"},
      {CONTROL(StaticText2), 0, 26, 42, 23, "時間"},
      {CONTROL(STextPB), 352, 6, 23, 23, "小町"},  // start-up shows the names
      {CONTROL(STextVS), 432, 18, 20, 17, "VS"},
      {CONTROL(STextPA), 460, 6, 23, 23, "業平"},
      {CONTROL(STextMVS), 540, 18, 20, 17, "VS"},
      {CONTROL(STextOut), 572, 6, 42, 23, "召上"},
      {CONTROL(StaticTextR), 49, 9, 164, 33, "成績の記録 "},
      {CONTROL(StaticTextName), 28, 52, 102, 20, "あなたの名前"},
      {CONTROL(StaticText21), 64, 108, 101, 20, "今回の得点　"},
      {CONTROL(StaticTextOder), 64, 144, 89, 20, "現在の順位"},
  };
  for (const Placed& p : table) {
    tk::Control* c = p.get(z);
    SCOPED_TRACE(p.name);
    EXPECT_EQ(c->Left(), p.x);
    EXPECT_EQ(c->Top(), p.y);
    EXPECT_EQ(c->Width(), p.w);
    EXPECT_EQ(c->Height(), p.h);
    if (*p.caption) {
      EXPECT_EQ(U8(CaptionOf(c)), p.caption);
    }
  }
}

TEST_F(GameTest, LabelsStartWithTheirDesignCaptionsAndFonts) {
  TZashiki& z = Start();
  struct Captioned {
    tk::Label* label;
    const char* caption;
    const char* face;
    int px;
    bool bold;
  } table[] = {
      {z.SText4, "歌番号", "ＤＦＰ行書体", 16, false},
      {z.StaticText2, "時間", "ＤＦＧ祥南行書体W5", 19, false},
      {z.LTime, "０　", "ＭＳ 明朝", 13, true},
      {z.LblQues, "出題 ", "ＭＳ 明朝", 15, false},
      {z.LblKaitou, "正解", "ＭＳ 明朝", 15, false},
      {z.STextOut, "召上", "ＤＦＧ祥南行書体W5", 19, false},
      {z.STextVS, "VS", "ＭＳ 明朝", 13, true},
      {z.LabelTB, " 0", "ＭＳ 明朝", 15, true},
      {z.LabelTA, " 0", "ＭＳ 明朝", 13, true},
      {z.LblC, " 0", "ＭＳ 明朝", 13, true},
  };
  for (const Captioned& c : table) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(U8(c.label->Caption()), c.caption);
    EXPECT_EQ(U8(c.label->GetFont().face), c.face);
    EXPECT_EQ(c.label->GetFont().px, c.px);
    EXPECT_EQ(c.label->GetFont().bold, c.bold);
  }
  EXPECT_EQ(z.LblQues->GetFont().color, tk::clMaroon);
  EXPECT_EQ(z.SText4->GetFont().color, tk::clSilver);
  EXPECT_EQ(z.BtnExit->GetFont().px, 29);
  EXPECT_TRUE(z.BtnExit->GetFont().bold);
}

TEST_F(GameTest, ExitCommandClosesTheWindow) {
  TZashiki& z = Start();
  z.Show();
  EXPECT_TRUE(tk::test::IsShown(&z));
  ForgetSounds(z);
  z.Exit2->Click();
  EXPECT_FALSE(tk::test::IsShown(&z));
  EXPECT_EQ(Commands(z, z.MPly1), (std::vector<std::string>{"play", "close"})) << "the exit sound, then silence";
  for (tk::MediaPlayer* p : {z.MPly2, z.MPly3, z.MPly4})
    EXPECT_EQ(Commands(z, p), (std::vector<std::string>{"close"}));
}
