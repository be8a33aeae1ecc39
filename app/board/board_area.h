#pragma once
// The board area and the board picture, and the drawing shared by the board's handlers.

#include "game/match_state.h"
#include "game/poem_table.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

class Match;
class RangePanel;
class StudyParts;
struct GameOptions;
struct ScreenLayout;

class BoardArea {
 public:
  // The board's font and quiz form are the options'; the deal reads the range panel's
  // groups and the study record's card set and plan, and goes to the match, which a touch
  // on the board goes to too; the cards show verses of the poem table.
  BoardArea(tk::Form& form, GameOptions& options, Match& match, const PoemTable& poems,
            RangePanel& range, StudyParts& study)
      : form_(form), options_(options), match_(match), poems_(poems), range_(range),
        study_(study) {}

  tk::Panel* PanelMain = nullptr;
  tk::Image* IG = nullptr;

  // The board's geometry at the present screen size.
  int CellW = 80, CellH = 160;
  int BoardW = 0, BoardH = 0;
  int LineStep = 0;
  int Col2Drop = 0;

  // The board picture, where the cards, their marks and the cursors are drawn.
  tk::Canvas& Picture() { return IG->GetCanvas(); }

  void Create();

  // The deal: app/match/deal_handlers.cpp.
  void SQZ();
  void SqzU();
  // A touch on a card: app/match/judge.cpp (the rules: game/match.cpp).
  void IGMouseDown(tk::Object* Sender, int X, int Y);
  void Atari(tk::Object* Sender, char Player, int Col, int Row);
  void Hazure(char Player, int Col, int Row);

  // The drawing and the layout: app/board/board_draw.cpp.
  // The white field, the grey bars and every card's verse.
  void DrawBoard();
  // The board drawn as a new game draws it: a stray table entry ends the drawing silently.
  void DrawBoardQuietly();
  // The cards' size at the screen size, as a new game takes it before the layout.
  void TakeCellSize(const ScreenLayout& layout);
  // The board area, the picture and the board's size at the screen size.
  void Place(const ScreenLayout& layout);
  // The marks of the match on a card: a take (two large characters, or three frames when
  // the taken-card switch is on) and a wrong touch (each player's double frame).
  void MarkTaken(int slot, bool byComputer);
  void MarkWrongTouch(int slot, Player player);
  // Makes the glyphs of every poem ready in the board's and the reader's fonts, right after
  // the window's first paint.
  void PrepareFirstDeal();

 private:
  tk::Form& form_;
  GameOptions& options_;
  Match& match_;
  const PoemTable& poems_;
  RangePanel& range_;
  StudyParts& study_;
};
