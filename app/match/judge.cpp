// The board's handlers: a press on a card, the answer button and the score strip.
#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/match/score_strip.h"
#include "game/match.h"

void BoardArea::IGMouseDown(tk::Object*, int X, int Y) {
  int col = X / CellW;
  int row = Y / CellH;
  // The board picture is larger than the grid at the largest size: its margins hold no card.
  match_.Click(col, row, X >= 0 && Y >= 0 && col <= 9 && row <= 3);
}

// A take and a wrong touch are judged by the match, which knows the card read.
void BoardArea::Atari(tk::Object*, char Player, int Col, int Row) {
  match_.Touch(PlayerOfTag(Player), Col, Row);
}

void BoardArea::Hazure(char Player, int Col, int Row) {
  match_.Touch(PlayerOfTag(Player), Col, Row);
}

void SidePanel::BtnAnsClick(tk::Object*) { p_.match.ShowAnswer(); }

void ScoreStrip::PanelGClick(tk::Object*) { match_.AnswerOnRequest(); }
