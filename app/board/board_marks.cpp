// The match's marks on the board's cards: a take and a wrong touch.
#include <string>

#include "app/board/board_area.h"
#include "game/options.h"
#include "game/score.h"
#include "toolkit/translation.h"

namespace {

// A mark in letters: three of them fit the narrowest card, a little in from its edge.
constexpr int kWordMarkPt = 22;

// A taken card: two large characters over it (a translated mark, a word at a size that
// fits the card), or three frames when the taken-card switch is on.
void DrawTakenMark(BoardArea& board, const GameOptions& options, int slot, tk::Color color,
                   const char* mark, const std::string& shown) {
  int x0 = (slot - 1) % 10 * board.CellW, y0 = (slot - 1) / 10 * board.CellH, w = board.CellW,
      h = board.CellH;
  tk::Canvas& c = board.Picture();
  c.SetBrushStyle(tk::BrushStyle::Clear);
  if (options.ToriSign > 0) {
    c.SetPenColor(color);
    for (int i = 0; i < 3; ++i) c.Rectangle(x0 + 4 + i, y0 + 4 + i, x0 + w - i, y0 + h - i);
    return;
  }
  c.SetFontName(options.FontName);
  c.SetFontColor(color);
  int x = x0 + RoundHalfEven(w / 8.0);
  if (shown == mark) {
    const Text both = sj(mark);
    c.SetFontSize(38);
    c.TextOut(x, y0 + RoundHalfEven(h / 6.0), Chr(both, 0));
    c.TextOut(x, y0 + RoundHalfEven(h / 2.0), Chr(both, 1));
  } else {
    c.SetFontSize(kWordMarkPt);
    c.TextOut(x, y0 + RoundHalfEven(h / 6.0), sj(shown));
  }
  c.SetFontColor(tk::clBlack);
}

}  // namespace

void BoardArea::MarkTaken(int slot, bool byComputer) {
  if (byComputer)
    DrawTakenMark(*this, options_, slot, tk::clRed, "召上", Tr("Board", "召上"));
  else
    DrawTakenMark(*this, options_, slot, tk::clBlue, "正解", Tr("Board", "正解"));
}

void BoardArea::MarkWrongTouch(int slot, Player player) {
  int x0 = (slot - 1) % 10 * CellW, y0 = (slot - 1) / 10 * CellH;
  tk::Canvas& c = Picture();
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetPenColor(player == Player::A ? tk::clYellow : tk::clFuchsia);
  c.Rectangle(x0 + 3, y0 + 3, x0 + CellW, y0 + CellH);
  c.Rectangle(x0 + 4, y0 + 4, x0 + CellW - 1, y0 + CellH - 1);
}
