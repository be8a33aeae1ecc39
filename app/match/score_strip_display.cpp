// What the score strip shows: the scores, the time and its gauge, the answer, the strength
// and the players. Kept apart from the strip's creation, which wires the handlers that call here.
#include <initializer_list>

#include "app/match/score_strip.h"
#include "game/board_layout.h"
#include "game/score.h"

// Puts the match's values on the strip's controls, each call going straight to captions, images or
// the gauge's canvas. The control pointers start null, so Create has to run before these calls.
// Life adds to the gauge tick by tick and ClearGauge empties it.
void ScoreStrip::ClearScores() {
  for (tk::Label* label : {LblA, LblB, LblC, LabelTA, LabelTB, LabelTC}) label->SetCaption(" 0");
}

void ScoreStrip::ShowScore(Taker who, int cards, int points) {
  // A taker other than player A or B keeps this third pair, LblC and LabelTC.
  tk::Label* cardsLabel = LblC;
  tk::Label* pointsLabel = LabelTC;
  if (who == Taker::PlayerA) {
    cardsLabel = LblA;
    pointsLabel = LabelTA;
  } else if (who == Taker::PlayerB) {
    cardsLabel = LblB;
    pointsLabel = LabelTB;
  }
  cardsLabel->SetCaption(CounterText(cards));
  pointsLabel->SetCaption(CounterText(points));
}

void ScoreStrip::ShowTime(int tick) { LTime->SetCaption(CounterText(tick)); }

void ScoreStrip::ShowAnswer(const Text& answer, const Text& question) {
  LblKaitou->SetCaption(answer);
  LblQues->SetCaption(question);
}

void ScoreStrip::ShowStrengthName(const Text& name) { LabelF->SetCaption(name); }

void ScoreStrip::ShowPlayerB(bool on) {
  // The element type is spelled out because mixed image, label and bevel pointers do not deduce to
  // one.
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{ImgGirl, LabelTB, LblB, STextVS, STextPB, BevelB})
    c->SetVisible(on);
}

void ScoreStrip::ShowPlayerSprites(const tk::Bitmap& a, const tk::Bitmap& b) {
  ImgBoy->Assign(a);
  ImgGirl->Assign(b);
}

void ScoreStrip::ShowPlayerNames(const Text& a, const Text& b) {
  STextPA->SetCaption(a);
  STextPB->SetCaption(b);
}

void ScoreStrip::Place(const ScreenLayout& l) {
  PanelG->SetBounds(l.panelG.x, l.panelG.y, l.panelG.w, l.panelG.h);
}

void ScoreStrip::Life(int n) {
  tk::Canvas& c = IT->GetCanvas();
  c.SetBrushColor(tk::clRed);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetPenColor(tk::clBlack);
  // Each box is 8 wide and starts 4 after the last: n = 1 covers 0 to 8, n = 60 covers 236 to 244,
  // the right end of what ClearGauge blanks. Earlier boxes stay, so the bar grows.
  c.Rectangle(4 * n - 4, 0, 4 * n + 4, 8);
}

void ScoreStrip::ClearGauge() {
  tk::Canvas& c = IT->GetCanvas();
  c.SetBrushColor(tk::clWhite);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetFontColor(tk::clBlack);
  c.Rectangle(0, 0, 244, 8);
}
