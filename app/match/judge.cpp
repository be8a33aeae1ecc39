// Judging a touch on the board: a right take, a wrong touch, the answer button.
#include "app/board/board_area.h"
#include "app/main.h"
#include "game/score.h"

namespace {

// The counters and labels of one side of the score strip.
struct Side {
  int& hit;
  int& point;
  int& miss;
  tk::Label* cards;
  tk::Label* points;

  void Add(int cardDelta, int pointDelta, int missDelta) {
    hit += cardDelta;
    point += pointDelta;
    miss += missDelta;
    cards->SetCaption(CounterText(hit));
    points->SetCaption(CounterText(point));
  }
};

// "b" is player A (the mouse and the first keyboard player), "g" player B; any other tag
// counts for nobody.
template <class Fn>
void ForSide(TZashiki& z, char player, Fn fn) {
  if (player == 'b') {
    Side side{z.HitA, z.PointA, z.MissA, z.LblA, z.LabelTA};
    fn(side);
  } else if (player == 'g') {
    Side side{z.HitB, z.PointB, z.MissB, z.LblB, z.LabelTB};
    fn(side);
  }
}

// Marks a taken card: two large characters over it, or three frames when the taken-card
// switch is on.
void MarkTaken(tk::Canvas& c, const TZashiki& z, int col, int row, tk::Color color,
               const char* first, const char* second) {
  int x0 = col * z.CellW, y0 = row * z.CellH, w = z.CellW, h = z.CellH;
  c.SetBrushStyle(tk::BrushStyle::Clear);
  if (z.ToriSign > 0) {
    c.SetPenColor(color);
    for (int i = 0; i < 3; ++i) c.Rectangle(x0 + 4 + i, y0 + 4 + i, x0 + w - i, y0 + h - i);
    return;
  }
  c.SetFontName(z.FontName);
  c.SetFontSize(38);
  c.SetFontColor(color);
  int x = x0 + RoundHalfEven(w / 8.0);
  c.TextOut(x, y0 + RoundHalfEven(h / 6.0), sj(first));
  c.TextOut(x, y0 + RoundHalfEven(h / 2.0), sj(second));
  c.SetFontColor(tk::clBlack);
}

}  // namespace

void TZashiki::IGMouseDown(Object* Sender, int X, int Y) {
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
  if (slot == YomiNo[QuesNo] && !Decoy)
    Atari(Sender, 'b', col, row);
  else
    Hazure('b', col, row);
}

void TZashiki::Atari(Object* Sender, char Player, int Col, int Row) {
  int slot = Row * 10 + Col + 1;
  if (Torifuda[slot] == 1) return;
  Torifuda[slot] = 1;
  MarkTaken(IG->GetCanvas(), *this, Col, Row, tk::clBlue, "正", "解");
  int score = TakeScore(YomiTick);
  ForSide(*this, Player, [score](Side& side) { side.Add(1, score, 0); });
  if (Player == 'b' || Player == 'g')
    Listener().CardTaken(Player == 'b' ? Taker::PlayerA : Taker::PlayerB, QuesNo, HudaNo[slot],
                         YomiTick, score, TakeMs(*this));
  ShowAnswer(*this);
  YomiTick = 0;
  SubTick = 0;
  ClearGauge(*this);
  BtnNextClick(Sender);
}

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
  ForSide(*this, Player, [](Side& side) { side.Add(-1, -10, 1); });
  if (Playing && (Player == 'b' || Player == 'g'))
    Listener().WrongTouch(Player == 'b' ? Taker::PlayerA : Taker::PlayerB, QuesNo,
                          HudaNo[slot], Decoy ? 0 : HudaNo[YomiNo[QuesNo]]);
}

void TZashiki::BtnAnsClick(Object*) {
  ShowAnswer(*this);
  int slot = YomiNo[QuesNo];
  MarkTaken(IG->GetCanvas(), *this, (slot - 1) % 10, (slot - 1) / 10, tk::clRed, "召", "上");
}

void TZashiki::PanelGClick(Object*) {
  if (LearnSign >= 0) ShowAnswer(*this);
}

void ShowAnswer(TZashiki& z) {
  int poem = z.HudaNo[z.YomiNo[z.QuesNo]];
  z.LblKaitou->SetCaption(z.Uta[poem][z.AnsIdx]);
  z.LblQues->SetCaption(z.Uta[poem][z.QuesIdx]);
}
