// The board's handlers: a press on a card, the answer button and the score strip.
#include "app/main.h"

void TZashiki::IGMouseDown(Object*, int X, int Y) {
  int col = X / CellW;
  int row = Y / CellH;
  // The board picture is larger than the grid at the largest size: its margins hold no card.
  match.MouseTouch(col, row, X >= 0 && Y >= 0 && col <= 9 && row <= 3);
}

void TZashiki::Atari(Object*, char Player, int Col, int Row) {
  match.Atari(Player, Col, Row);
}

void TZashiki::Hazure(char Player, int Col, int Row) { match.Hazure(Player, Col, Row); }

void TZashiki::BtnAnsClick(Object*) { match.BtnAnsClick(); }

void TZashiki::PanelGClick(Object*) { match.PanelGClick(); }
