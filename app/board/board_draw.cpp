// Drawing the board: the white field, the grey bars and every card's verse.
#include <set>
#include <stdexcept>
#include <vector>

#include "app/board/board_area.h"
#include "game/board_layout.h"
#include "game/match.h"
#include "game/options.h"
#include "game/poems.h"
#include "game/reader_layout.h"
#include "toolkit/first_paint.h"
#include "toolkit/font_pages.h"
#include "toolkit/prepare_text.h"

void BoardArea::DrawBoard() {
  const ScreenLayout& l = LayoutFor(options_.GamenSize);
  const CardColumns columns = CardColumnsFor(options_.Keisiki, options_.GamenSize);
  tk::Canvas& c = Picture();
  c.SetPenColor(tk::clBtnFace);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetBrushColor(tk::clWindow);
  c.Rectangle(0, 0, BoardW, BoardH);
  c.SetBrushColor(tk::clBtnFace);
  for (int i = 0; i <= 5; ++i) c.Rectangle(0, i * CellH, 900, i * CellH + 4);
  for (int j = 0; j <= 11; ++j)
    c.Rectangle(j * CellW, 0, j * CellW + 4, BoardH + 4);

  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetFontName(options_.FontName);
  c.SetFontSize(l.boardFontPt);
  c.SetFontColor(tk::clBlack);
  LineStep = l.lineStep;
  Col2Drop = Col2DropFor(LineStep);
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 9; ++j) {
      int s = i * 10 + j + 1;
      if (s > match_.State().Cards) continue;  // a smaller match leaves its places empty
      const Text& verse = poems_[match_.State().HudaNo[s]][columns.verse];
      std::vector<Glyph> glyphs = CardGlyphs(verse, j * CellW, i * CellH + 4,
                                             columns, LineStep, Col2Drop);
      // A phrase of eight characters would run onto the card below, or off the board.
      KeepColumnsInCell(glyphs, i * CellH, CellH, l.boardFontPt);
      for (const Glyph& g : glyphs) c.TextOut(g.x, g.y, g.ch);
    }
  }
}

void BoardArea::PrepareFirstDeal() {
  // Shaping and rendering the glyphs takes longer than the board itself: it is done in the
  // wait before the first tick, once the window is on the screen. The first deal may bring
  // any poem: the cards show one verse of each, the reader the other.
  tk::AfterFirstPaint(&form_, [this] {
    auto charactersOf = [this](int verse) {
      std::set<Text> distinct;
      for (int n = 1; n <= kPoems; ++n) {
        const Text& t = poems_[n][verse];
        for (int k = 0; !Chr(t, k).empty(); ++k) distinct.insert(Chr(t, k));
      }
      return std::vector<Text>(distinct.begin(), distinct.end());
    };
    const CardColumns cards = CardColumnsFor(options_.Keisiki, options_.GamenSize);
    const ReaderLayout reader = ReaderLayoutFor(options_.GamenSize, options_.Keisiki);
    tk::PrepareText(options_.FontName, LayoutFor(options_.GamenSize).boardFontPt,
                    charactersOf(cards.verse));
    tk::PrepareText(options_.FontName, reader.fontPt, charactersOf(reader.verse));
    // The marks of a taken card, drawn at 38 points.
    tk::PrepareText(options_.FontName, 38, {sj("正"), sj("解"), sj("召"), sj("上")});
    // The glyphs are kept rendered now; the many font pages read for them are not needed.
    tk::ReleaseFontFilePages();
  });
}

void BoardArea::DrawBoardQuietly() {
  // A stray entry of the deal's tables (a checked index out of range) ends the drawing and
  // the game goes on with what was drawn: a board half drawn tells more than a box would.
  try {
    DrawBoard();
  } catch (const std::out_of_range&) {
  }
}

void BoardArea::TakeCellSize(const ScreenLayout& l) {
  CellW = l.cellW;
  CellH = l.cellH;
}

void BoardArea::Place(const ScreenLayout& l) {
  PanelMain->SetSize(l.panelMain.w, l.panelMain.h);
  IG->SetSize(l.ig.w, l.ig.h);
  BoardW = l.boardW;
  BoardH = l.boardH;
  LineStep = l.lineStep;
}
