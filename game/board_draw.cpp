// Drawing the board: the white field, the grey bars and every card's verse.
#include "app/main.h"
#include "game/board_layout.h"

// Paints in layers, each over the last: field, bars, then verses. It also sets the members
// LineStep and Col2Drop from the current layout.
void TZashiki::DrawBoard() {
  const ScreenLayout& l = LayoutFor(GamenSize);
  const CardColumns columns = CardColumnsFor(Keisiki, GamenSize);
  tk::Canvas& c = IG->GetCanvas();
  c.SetPenColor(tk::clBtnFace);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetBrushColor(tk::clWindow);
  c.Rectangle(0, 0, BoardW, BoardH);
  c.SetBrushColor(tk::clBtnFace);
  for (int i = 0; i <= 5; ++i) c.Rectangle(0, i * CellH, 900, i * CellH + 4);
  for (int j = 0; j <= 11; ++j) c.Rectangle(j * CellW, 0, j * CellW + 4, BoardH + 4);

  // A clear brush keeps the text from painting a background box over the card.
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetFontName(FontName);
  c.SetFontSize(l.boardFontPt);
  c.SetFontColor(tk::clBlack);
  LineStep = l.lineStep;
  Col2Drop = Col2DropFor(LineStep);
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 9; ++j) {
      // Slots run row by row from 1: row 2, column 3 is slot 24, and HudaNo gives the poem lying
      // there.
      int s = i * 10 + j + 1;
      const Text& verse = Uta[HudaNo[s]][columns.verse];
      for (const Glyph& g : CardGlyphs(verse, j * CellW, i * CellH + 4, columns, LineStep, Col2Drop))
        c.TextOut(g.x, g.y, g.ch);
    }
  }
}
