#pragma once
// The board area and the board picture, and the drawing shared by the board's handlers.

#include "toolkit/controls.h"
#include "toolkit/image.h"

struct PracticeReading;

class TZashiki;

class BoardArea {
 public:
  explicit BoardArea(TZashiki& window) : z(window) {}

  tk::Panel* PanelMain = nullptr;
  tk::Image* IG = nullptr;

  // The board's geometry at the present screen size.
  int CellW = 80, CellH = 160;
  int BoardW = 0, BoardH = 0;
  int LineStep = 0;
  int Col2Drop = 0;

  // The board picture, where the cards, their marks and the cursors are drawn.
  tk::Canvas& Picture() { return IG->GetCanvas(); }

  // The deal: app/board/deal_handlers.cpp.
  void SQZ();
  void SqzU();
  // A touch on a card: app/match/judge.cpp (the rules: game/match.cpp).
  void IGMouseDown(tk::Object* Sender, int X, int Y);
  void Atari(tk::Object* Sender, char Player, int Col, int Row);
  void Hazure(char Player, int Col, int Row);

 private:
  TZashiki& z;
};

void CreateBoardArea(TZashiki& z);

// Moves and sizes the window and its panels for the screen size (GamenSize).
void ApplyLayout(TZashiki& z);
// The board drawn as a new game draws it: a stray table entry ends the drawing silently.
void DrawBoardQuietly(TZashiki& z);
// The white field, the grey bars and every card's verse.
void DrawBoard(TZashiki& z);
// The reader display and the time gauge, blank.
void ClearReader(TZashiki& z);
// The reader display with the whole verse of poem n that the quiz form reads, drawn as the
// third stage shows it, without the reading cue.
void DrawWholeVerse(TZashiki& z, int poem);
// 決まり字練習: the first `shown` syllables of the reading in the reader display's columns,
// faces and sizes, the kimariji in kKimarijiColor when `markKimariji`.
void DrawPracticeReader(TZashiki& z, const PracticeReading& reading, int shown,
                        bool markKimariji);
// Makes the glyphs of every poem ready in the board's and the reader's fonts, right after
// the window's first paint.
void PrepareFirstDeal(TZashiki& z);
