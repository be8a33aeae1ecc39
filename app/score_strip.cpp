// The score strip below the board: pause, time gauge, answer labels and the three scores.
#include "app/glyphs.h"
#include "app/main.h"

using tk::MakeFont;

namespace {

// Sets bounds, font and caption in one go and hands back the same pointer with its own type.
// Creating a control, dressing it and storing it in a typed member therefore fit in one statement.
// The control must not be null, and the caption goes through sj() like the other literals.
template <class T>
T* Place(T* control, int x, int y, int w, int h, const tk::Font& font, const char* caption) {
  control->SetBounds(x, y, w, h);
  control->SetFont(font);
  control->SetCaption(sj(caption));
  return control;
}

}  // namespace

// PanelG has to come first, because every other control here is created with it as parent. Their
// positions count from its corner, so what is added must stay within 809 by 65. PanelMain must
// exist before the call.
void TZashiki::CreateScoreStrip() {
  PanelG = Own<tk::Panel>(PanelMain);
  PanelG->SetBounds(16, 652, 809, 65);
  PanelG->SetCaption(sj("　"));
  PanelG->SetColor(tk::clBtnFace);
  PanelG->SetFont(MakeFont("ＭＳ 明朝", 13, true));
  PanelG->OnClick = [this](Object* s) { PanelGClick(s); };

  // The fonts are made once and shared, so changing one restyles every control it is passed to.
  // maroon15 spells out two false flags only to reach the colour, which is the fifth argument.
  const tk::Font gyosho = MakeFont("ＤＦＧ祥南行書体W5", 19);
  const tk::Font mincho13 = MakeFont("ＭＳ 明朝", 13, true);
  const tk::Font mincho15 = MakeFont("ＭＳ 明朝", 15, true);
  const tk::Font maroon15 = MakeFont("ＭＳ 明朝", 15, false, false, tk::clMaroon);
  // Same values as mincho13, but used for the two VS texts alone, so these can be restyled without
  // touching the scores.
  const tk::Font strip = MakeFont("ＭＳ 明朝", 13, true);

  SpeedButton1 = Own<tk::SpeedButton>(PanelG);
  SpeedButton1->SetBounds(8, 4, 25, 21);
  SetStopwatchGlyph(SpeedButton1);
  SpeedButton1->OnClick = [this](Object* s) { SpeedButton1Click(s); };

  IT = Own<tk::Image>(PanelG);
  IT->SetBounds(44, 8, 245, 9);

  StaticText2 = Place(Own<tk::StaticText>(PanelG), 0, 26, 42, 23, gyosho, "時間");
  LTime = Place(Own<tk::Label>(PanelG), 48, 30, 30, 13, mincho13, "０　");
  LblQues = Place(Own<tk::Label>(PanelG), 68, 20, 40, 15, maroon15, "出題 ");
  LblKaitou = Place(Own<tk::Label>(PanelG), 84, 36, 32, 15, maroon15, "正解");
  LabelF = Place(Own<tk::Label>(PanelG), 300, 6, 25, 19, gyosho, "強 ");

  // The frame spans x 344 to 425, and its group has to end inside: LblB at 384 + 32 = 416, LabelTB
  // at 398 + 17 = 415.
  BevelB = Own<tk::Bevel>(PanelG);
  BevelB->SetBounds(344, 4, 81, 53);
  STextPB = Place(Own<tk::StaticText>(PanelG), 352, 6, 23, 23, gyosho, "乙");
  ImgGirl = Own<tk::Image>(PanelG);
  ImgGirl->SetBounds(356, 32, 20, 20);
  ImgGirl->SetCenter(true);
  LblB = Place(Own<tk::Label>(PanelG), 384, 30, 32, 13, mincho13, "LblB");
  LabelTB = Place(Own<tk::Label>(PanelG), 398, 6, 17, 15, mincho15, "０");
  STextVS = Place(Own<tk::StaticText>(PanelG), 432, 18, 20, 17, strip, "VS");

  // The VS text before it ends at 432 + 20 = 452, exactly where this frame begins, so widening
  // that text would run into it.
  BevelG = Own<tk::Bevel>(PanelG);
  BevelG->SetBounds(452, 3, 81, 54);
  STextPA = Place(Own<tk::StaticText>(PanelG), 460, 6, 23, 23, gyosho, "甲");
  ImgBoy = Own<tk::Image>(PanelG);
  ImgBoy->SetBounds(460, 32, 20, 20);
  ImgBoy->SetCenter(true);
  LblA = Place(Own<tk::Label>(PanelG), 492, 30, 32, 13, mincho13, "LblA");
  LabelTA = Place(Own<tk::Label>(PanelG), 510, 6, 15, 13, mincho13, "０");
  STextMVS = Place(Own<tk::StaticText>(PanelG), 540, 18, 20, 17, strip, "VS");

  BevelM = Own<tk::Bevel>(PanelG);
  BevelM->SetBounds(564, 4, 81, 53);
  STextOut = Place(Own<tk::StaticText>(PanelG), 572, 6, 42, 23, gyosho, "召上");
  LblC = Place(Own<tk::Label>(PanelG), 584, 30, 32, 13, mincho13, "LblB");
  LabelTC = Place(Own<tk::Label>(PanelG), 626, 6, 17, 15, mincho15, "０");
}
