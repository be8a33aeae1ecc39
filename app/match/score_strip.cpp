// The score strip below the board: pause, time gauge, answer labels and the three scores.
#include "app/match/score_strip.h"

#include <initializer_list>

#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "app/main.h"
#include "toolkit/translation.h"

using tk::MakeFont;

void CreateScoreStrip(TZashiki& z) {
  const tk::Font strip = MakeFont("ＭＳ 明朝", 13, true);
  z.strip.PanelG = Build<tk::Panel>(
      z, z.board.PanelMain,
      {16, 652, 809, 65, strip, "　", tk::clBtnFace, On(z.strip, &ScoreStrip::PanelGClick)});

  const tk::Font gyosho = MakeFont("ＤＦＧ祥南行書体W5", 19);
  const tk::Font mincho15 = MakeFont("ＭＳ 明朝", 15, true);
  const tk::Font maroon15 = MakeFont("ＭＳ 明朝", 15, false, false, tk::clMaroon);
  tk::Panel* g = z.strip.PanelG;

  z.strip.SpeedButton1 = Build<tk::SpeedButton>(
      z, g, {8, 4, 25, 21, {}, nullptr, {}, On(z.strip, &ScoreStrip::SpeedButton1Click)});
  SetStopwatchGlyph(z.strip.SpeedButton1);
  z.strip.IT = Build<tk::Image>(z, g, {44, 8, 245, 9});
  // 6 pixels right of its given place: the strip stands 6 pixels left of the window's
  // edge (the board panel at -14, the strip at 8), which cut the first stroke of 時.
  z.strip.StaticText2 =
      Build<tk::StaticText>(z, g, {6, 26, 42, 23, gyosho, Tr("Score strip", "時間")});
  z.strip.LTime = Build<tk::Label>(z, g, {48, 30, 30, 13, strip, "０　"});
  z.strip.LblQues =
      Build<tk::Label>(z, g, {68, 20, 40, 15, maroon15, Tr("Score strip", "出題") + " "});
  z.strip.LblKaitou = Build<tk::Label>(z, g, {84, 36, 32, 15, maroon15, Tr("Score strip", "正解")});
  // The strength's name stands 5 pixels above its given place, clear of the question line
  // below it, and the answer lines stand above it; each text is condensed where it would
  // run into player B's box (赤ちゃん, a long upper verse).
  z.strip.LabelF = Build<tk::Label>(z, g, {300, 1, 25, 19, gyosho, "強 "});
  z.strip.LblQues->BringToFront();
  z.strip.LblKaitou->BringToFront();
  const int boxLeft = 344 - 2;
  z.strip.LabelF->SetRoom(boxLeft - 300);
  z.strip.LblQues->SetRoom(boxLeft - 68);
  z.strip.LblKaitou->SetRoom(boxLeft - 84);

  z.strip.BevelB = Build<tk::Bevel>(z, g, {344, 4, 81, 53});
  z.strip.STextPB = Build<tk::StaticText>(z, g, {352, 6, 23, 23, gyosho, "乙"});
  z.strip.ImgGirl = Build<tk::Image>(z, g, {356, 32, 20, 20});
  z.strip.ImgGirl->SetCenter(true);
  z.strip.LblB = Build<tk::Label>(z, g, {384, 30, 32, 13, strip, "LblB"});
  z.strip.LabelTB = Build<tk::Label>(z, g, {398, 6, 17, 15, mincho15, "０"});
  z.strip.STextVS = Build<tk::StaticText>(z, g, {432, 18, 20, 17, strip, "VS"});

  z.strip.BevelG = Build<tk::Bevel>(z, g, {452, 3, 81, 54});
  z.strip.STextPA = Build<tk::StaticText>(z, g, {460, 6, 23, 23, gyosho, "甲"});
  z.strip.ImgBoy = Build<tk::Image>(z, g, {460, 32, 20, 20});
  z.strip.ImgBoy->SetCenter(true);
  z.strip.LblA = Build<tk::Label>(z, g, {492, 30, 32, 13, strip, "LblA"});
  z.strip.LabelTA = Build<tk::Label>(z, g, {510, 6, 15, 13, strip, "０"});
  z.strip.STextMVS = Build<tk::StaticText>(z, g, {540, 18, 20, 17, strip, "VS"});

  z.strip.BevelM = Build<tk::Bevel>(z, g, {564, 4, 81, 53});
  z.strip.STextOut =
      Build<tk::StaticText>(z, g, {572, 6, 42, 23, gyosho, Tr("Score strip", "召上")});
  z.strip.LblC = Build<tk::Label>(z, g, {584, 30, 32, 13, strip, "LblB"});
  z.strip.LabelTC = Build<tk::Label>(z, g, {626, 6, 17, 15, mincho15, "０"});
}

void ShowScoreStripPlayerB(TZashiki& z, bool on) {
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{z.strip.ImgGirl, z.strip.LabelTB, z.strip.LblB,
                                           z.strip.STextVS, z.strip.STextPB, z.strip.BevelB})
    c->SetVisible(on);
}
