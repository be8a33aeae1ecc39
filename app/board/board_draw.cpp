// Drawing the board: the white field, the grey bars and every card's verse.
#include <set>
#include <vector>

#include "app/board/board_area.h"
#include "app/main.h"
#include "game/board_layout.h"
#include "game/poems.h"
#include "game/reader_layout.h"
#include "toolkit/first_paint.h"
#include "toolkit/font_pages.h"
#include "toolkit/prepare_text.h"

void DrawBoard(TZashiki& z) {
  const ScreenLayout& l = LayoutFor(z.options.GamenSize);
  const CardColumns columns = CardColumnsFor(z.options.Keisiki, z.options.GamenSize);
  tk::Canvas& c = z.board.IG->GetCanvas();
  c.SetPenColor(tk::clBtnFace);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetBrushColor(tk::clWindow);
  c.Rectangle(0, 0, z.board.BoardW, z.board.BoardH);
  c.SetBrushColor(tk::clBtnFace);
  for (int i = 0; i <= 5; ++i) c.Rectangle(0, i * z.board.CellH, 900, i * z.board.CellH + 4);
  for (int j = 0; j <= 11; ++j)
    c.Rectangle(j * z.board.CellW, 0, j * z.board.CellW + 4, z.board.BoardH + 4);

  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetFontName(z.options.FontName);
  c.SetFontSize(l.boardFontPt);
  c.SetFontColor(tk::clBlack);
  z.board.LineStep = l.lineStep;
  z.board.Col2Drop = Col2DropFor(z.board.LineStep);
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 9; ++j) {
      int s = i * 10 + j + 1;
      if (s > z.match.State().Cards) continue;  // a smaller match leaves its places empty
      const Text& verse = z.Uta[z.match.State().HudaNo[s]][columns.verse];
      std::vector<Glyph> glyphs = CardGlyphs(verse, j * z.board.CellW, i * z.board.CellH + 4,
                                             columns, z.board.LineStep, z.board.Col2Drop);
      // A phrase of eight characters would run onto the card below, or off the board.
      KeepColumnsInCell(glyphs, i * z.board.CellH, z.board.CellH, l.boardFontPt);
      for (const Glyph& g : glyphs) c.TextOut(g.x, g.y, g.ch);
    }
  }
}

void PrepareFirstDeal(TZashiki& z) {
  // Shaping and rendering the glyphs takes longer than the board itself: it is done in the
  // wait before the first tick, once the window is on the screen. The first deal may bring
  // any poem: the cards show one verse of each, the reader the other.
  tk::AfterFirstPaint(&z, [&z] {
    auto charactersOf = [&z](int verse) {
      std::set<Text> distinct;
      for (int n = 1; n <= kPoems; ++n) {
        const Text& t = z.Uta[n][verse];
        for (int k = 0; !Chr(t, k).empty(); ++k) distinct.insert(Chr(t, k));
      }
      return std::vector<Text>(distinct.begin(), distinct.end());
    };
    const CardColumns cards = CardColumnsFor(z.options.Keisiki, z.options.GamenSize);
    const ReaderLayout reader = ReaderLayoutFor(z.options.GamenSize, z.options.Keisiki);
    tk::PrepareText(z.options.FontName, LayoutFor(z.options.GamenSize).boardFontPt,
                    charactersOf(cards.verse));
    tk::PrepareText(z.options.FontName, reader.fontPt, charactersOf(reader.verse));
    // The marks of a taken card, drawn at 38 points.
    tk::PrepareText(z.options.FontName, 38, {sj("正"), sj("解"), sj("召"), sj("上")});
    // The glyphs are kept rendered now; the many font pages read for them are not needed.
    tk::ReleaseFontFilePages();
  });
}
