// Judging a touch on the board: a right take, a wrong touch, the answer button.
#include "app/main.h"
#include "game/score.h"

// Turns a click into a slot: with cells of 64 x 120, the point (200, 130) is column 3, row 1, slot
// 14. Out of play the slot goes to Ques; in play it is judged as a touch by 'b'.
void TZashiki::IGMouseDown(Object* Sender, int X, int Y) {
  // Division truncates towards zero, so X = -5 still gives column 0. That is why the margin test
  // looks at X and Y themselves too.
  int col = X / CellW;
  int row = Y / CellH;
  int slot = row * 10 + col + 1;
  if (!Playing) {
    YomiTick = 30;
    Ques(slot);
    return;
  }
  // The board picture is larger than the grid at the largest size: its margins hold no card.
  if (X < 0 || Y < 0 || col > 9 || row > 3) return;
  song2();
  // YomiNo holds slots, not poems, so it compares directly with the touched slot. While Decoy is
  // set, every touch here is wrong.
  if (slot == YomiNo[QuesNo] && !Decoy)
    Atari(Sender, 'b', col, row);
  else
    Hazure('b', col, row);
}

namespace {

// The three frames of a taken card.
void TakenFrames(tk::Canvas& c, int x0, int y0, int w, int h, tk::Color pen) {
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetPenColor(pen);
  // Each frame shrinks by a pixel: in a 64 x 120 cell at the origin they run from (4, 4) to (64,
  // 120), (5, 5) to (63, 119) and (6, 6) to (62, 118).
  for (int i = 0; i < 3; ++i) c.Rectangle(x0 + 4 + i, y0 + 4 + i, x0 + w - i, y0 + h - i);
}

// The two large characters written over a taken card.
void TakenCharacters(tk::Canvas& c, const Text& face, int x0, int y0, int w, int h,
                     tk::Color color, const char* first, const char* second) {
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetFontName(face);
  c.SetFontSize(38);
  c.SetFontColor(color);
  int x = x0 + RoundHalfEven(w / 8.0);
  c.TextOut(x, y0 + RoundHalfEven(h / 6.0), sj(first));
  c.TextOut(x, y0 + RoundHalfEven(h / 2.0), sj(second));
  c.SetFontColor(tk::clBlack);
}

}  // namespace

// Takes a card for one side: 'b' scores for the A counters, 'g' for the B ones. A card already
// taken is ignored, so it cannot score twice.
void TZashiki::Atari(Object* Sender, char Player, int Col, int Row) {
  int slot = Row * 10 + Col + 1;
  if (Torifuda[slot] == 1) return;
  Torifuda[slot] = 1;
  int x0 = Col * CellW, y0 = Row * CellH;
  tk::Canvas& c = IG->GetCanvas();
  if (ToriSign <= 0)
    TakenCharacters(c, FontName, x0, y0, CellW, CellH, tk::clBlue, "正", "解");
  else
    TakenFrames(c, x0, y0, CellW, CellH, tk::clBlue);
  // Must be read before YomiTick is reset below.
  int score = TakeScore(YomiTick);
  if (Player == 'b') {
    ++HitA;
    LblA->SetCaption(CounterText(HitA));
    PointA += score;
    LabelTA->SetCaption(CounterText(PointA));
  } else if (Player == 'g') {
    ++HitB;
    LblB->SetCaption(CounterText(HitB));
    PointB += score;
    LabelTB->SetCaption(CounterText(PointB));
  }
  // Looks the poem up through QuesNo, so it runs before control passes to BtnNextClick.
  ShowAnswer();
  YomiTick = 0;
  SubTick = 0;
  ClearGauge();
  BtnNextClick(Sender);
}

// Costs the side one card and ten points, with no floor at zero. The card stays in play because
// Torifuda is left alone.
void TZashiki::Hazure(char Player, int Col, int Row) {
  int slot = Row * 10 + Col + 1;
  if (Torifuda[slot] == 1) return;
  Mada(Col, Row, 1);
  int x0 = Col * CellW, y0 = Row * CellH;
  tk::Canvas& c = IG->GetCanvas();
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetPenColor(Player == 'b' ? tk::clYellow : tk::clFuchsia);
  c.Rectangle(x0 + 3, y0 + 3, x0 + CellW, y0 + CellH);
  c.Rectangle(x0 + 4, y0 + 4, x0 + CellW - 1, y0 + CellH - 1);
  if (Player == 'b') {
    --HitA;
    LblA->SetCaption(CounterText(HitA));
    ++MissA;
    PointA -= 10;
    LabelTA->SetCaption(CounterText(PointA));
  } else if (Player == 'g') {
    --HitB;
    LblB->SetCaption(CounterText(HitB));
    ++MissB;
    PointB -= 10;
    LabelTB->SetCaption(CounterText(PointB));
  }
}

void TZashiki::BtnAnsClick(Object*) {
  ShowAnswer();
  int slot = YomiNo[QuesNo];
  // Undoes the slot numbering; subtracting 1 first keeps slot 10 in row 0, column 9.
  int row = (slot - 1) / 10, col = (slot - 1) % 10;
  int x0 = col * CellW, y0 = row * CellH;
  tk::Canvas& c = IG->GetCanvas();
  if (ToriSign <= 0)
    TakenCharacters(c, FontName, x0, y0, CellW, CellH, tk::clRed, "召", "上");
  else
    TakenFrames(c, x0, y0, CellW, CellH, tk::clRed);
}

void TZashiki::PanelGClick(Object*) {
  if (LearnSign >= 0) ShowAnswer();
}

void TZashiki::ShowAnswer() {
  // Two lookups: the reading gives a slot, the slot a poem. If YomiNo holds 14 and HudaNo[14] is
  // 57, Uta[57] is shown.
  int poem = HudaNo[YomiNo[QuesNo]];
  LblKaitou->SetCaption(Uta[poem][AnsIdx]);
  LblQues->SetCaption(Uta[poem][QuesIdx]);
}
