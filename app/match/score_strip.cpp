// The score strip below the board: pause, time gauge, answer labels and the three scores.
#include "app/match/score_strip.h"

#include "app/board/board_area.h"
#include "app/common/build.h"
#include "app/common/glyphs.h"
#include "toolkit/translation.h"

using tk::MakeFont;

void ScoreStrip::Create() {
  const tk::Font strip = MakeFont("ＭＳ 明朝", 13, true);
  PanelG = Build<tk::Panel>(
      form_, board_.PanelMain,
      {16, 652, 809, 65, strip, "　", tk::clBtnFace, On(*this, &ScoreStrip::PanelGClick)});

  const tk::Font gyosho = MakeFont("ＤＦＧ祥南行書体W5", 19);
  const tk::Font mincho15 = MakeFont("ＭＳ 明朝", 15, true);
  const tk::Font maroon15 = MakeFont("ＭＳ 明朝", 15, false, false, tk::clMaroon);
  tk::Panel* g = PanelG;

  SpeedButton1 = Build<tk::SpeedButton>(
      form_, g, {8, 4, 25, 21, {}, nullptr, {}, On(*this, &ScoreStrip::SpeedButton1Click)});
  SetStopwatchGlyph(SpeedButton1);
  IT = Build<tk::Image>(form_, g, {44, 8, 245, 9});
  // 6 pixels right of its given place: the strip stands 6 pixels left of the window's
  // edge (the board panel at -14, the strip at 8), which cut the first stroke of 時.
  StaticText2 =
      Build<tk::StaticText>(form_, g, {6, 26, 42, 23, gyosho, Tr("Score strip", "時間")});
  LTime = Build<tk::Label>(form_, g, {48, 30, 30, 13, strip, "０　"});
  LblQues =
      Build<tk::Label>(form_, g, {68, 20, 40, 15, maroon15, Tr("Score strip", "出題") + " "});
  LblKaitou = Build<tk::Label>(form_, g, {84, 36, 32, 15, maroon15, Tr("Score strip", "正解")});
  // The strength's name stands 5 pixels above its given place, clear of the question line
  // below it, and the answer lines stand above it; each text is condensed where it would
  // run into player B's box (赤ちゃん, a long upper verse).
  LabelF = Build<tk::Label>(form_, g, {300, 1, 25, 19, gyosho, "強 "});
  LblQues->BringToFront();
  LblKaitou->BringToFront();
  const int boxLeft = 344 - 2;
  LabelF->SetRoom(boxLeft - 300);
  LblQues->SetRoom(boxLeft - 68);
  LblKaitou->SetRoom(boxLeft - 84);

  BevelB = Build<tk::Bevel>(form_, g, {344, 4, 81, 53});
  STextPB = Build<tk::StaticText>(form_, g, {352, 6, 23, 23, gyosho, "乙"});
  ImgGirl = Build<tk::Image>(form_, g, {356, 32, 20, 20});
  ImgGirl->SetCenter(true);
  LblB = Build<tk::Label>(form_, g, {384, 30, 32, 13, strip, "LblB"});
  LabelTB = Build<tk::Label>(form_, g, {398, 6, 17, 15, mincho15, "０"});
  STextVS = Build<tk::StaticText>(form_, g, {432, 18, 20, 17, strip, "VS"});

  BevelG = Build<tk::Bevel>(form_, g, {452, 3, 81, 54});
  STextPA = Build<tk::StaticText>(form_, g, {460, 6, 23, 23, gyosho, "甲"});
  ImgBoy = Build<tk::Image>(form_, g, {460, 32, 20, 20});
  ImgBoy->SetCenter(true);
  LblA = Build<tk::Label>(form_, g, {492, 30, 32, 13, strip, "LblA"});
  LabelTA = Build<tk::Label>(form_, g, {510, 6, 15, 13, strip, "０"});
  STextMVS = Build<tk::StaticText>(form_, g, {540, 18, 20, 17, strip, "VS"});

  BevelM = Build<tk::Bevel>(form_, g, {564, 4, 81, 53});
  STextOut =
      Build<tk::StaticText>(form_, g, {572, 6, 42, 23, gyosho, Tr("Score strip", "召上")});
  LblC = Build<tk::Label>(form_, g, {584, 30, 32, 13, strip, "LblB"});
  LabelTC = Build<tk::Label>(form_, g, {626, 6, 17, 15, mincho15, "０"});
}
