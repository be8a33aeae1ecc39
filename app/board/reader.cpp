// The reader display, where the verse being read appears phrase by phrase, and the gauge.
#include "app/board/board_area.h"
#include "app/main.h"
#include "game/practice_reader_layout.h"
#include "game/reader_layout.h"

void ClearReader(TZashiki& z) {
  tk::Canvas& c = z.side.IU->GetCanvas();
  c.SetBrushColor(tk::clWindow);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetFontColor(tk::clBlack);
  c.Rectangle(0, 0, 120, 400);  // the pen is never changed: black, 1 pixel
}

namespace {

// The cleared reader in the reader's face and size, and its layout for the present options.
ReaderLayout PrepareReader(TZashiki& z) {
  ClearReader(z);
  tk::Canvas& c = z.side.IU->GetCanvas();
  c.SetFontName(z.options.FontName);
  c.SetBrushStyle(tk::BrushStyle::Clear);
  const ReaderLayout l = ReaderLayoutFor(z.options.GamenSize, z.options.Keisiki);
  c.SetFontSize(l.fontPt);
  z.board.LineStep = l.lineStep;
  return l;
}

// A glyph of a point size of its own is drawn at that size, the column's size kept.
void DrawGlyph(tk::Canvas& c, const Glyph& g, const ReaderLayout& l) {
  if (g.pt != 0) c.SetFontSize(g.pt);
  c.TextOut(g.x, g.y, g.ch);
  if (g.pt != 0) c.SetFontSize(l.fontPt);
}

}  // namespace

void SidePanel::Ques(int slot) {
  const ReaderLayout l = PrepareReader(z);
  tk::Canvas& c = IU->GetCanvas();
  z.sounds.song1();
  // A slot, poem or verse out of range leaves the display cleared (a decoy may name 0).
  if (!Array<int, 1, 100>::InRange(slot)) return;
  int poem = z.match.State().HudaNo[slot];
  if (!Array<int, 1, 100>::InRange(poem)) return;
  const Text& verse = z.Uta[poem][l.verse];
  int stages = StagesFor(z.match.State().YomiTick);
  for (int s = 2; s <= stages; ++s) z.sounds.song1();  // the cue sounds once per phrase
  if (z.voice.HidesReader()) return;  // 声だけ: heard, not shown
  for (const Glyph& g : ReaderGlyphs(verse, stages, l)) DrawGlyph(c, g, l);
}

void DrawWholeVerse(TZashiki& z, int poem) {
  const ReaderLayout l = PrepareReader(z);
  if (!Array<int, 1, 100>::InRange(poem)) return;
  tk::Canvas& c = z.side.IU->GetCanvas();
  for (const Glyph& g : ReaderGlyphs(z.Uta[poem][l.verse], 3, l)) DrawGlyph(c, g, l);
}

void DrawPracticeReader(TZashiki& z, const PracticeReading& reading, int shown,
                        bool markKimariji) {
  const ReaderLayout l = PrepareReader(z);
  tk::Canvas& c = z.side.IU->GetCanvas();
  for (const PracticeGlyph& g : PracticeReaderGlyphs(reading, shown, l)) {
    c.SetFontColor(markKimariji && g.kimariji ? kKimarijiColor : tk::clBlack);
    DrawGlyph(c, g.glyph, l);
  }
  c.SetFontColor(tk::clBlack);
}

void ScoreStrip::Life(int n) {
  tk::Canvas& c = IT->GetCanvas();
  c.SetBrushColor(tk::clRed);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetPenColor(tk::clBlack);
  c.Rectangle(4 * n - 4, 0, 4 * n + 4, 8);
}

void ClearGauge(TZashiki& z) {
  tk::Canvas& c = z.strip.IT->GetCanvas();
  c.SetBrushColor(tk::clWhite);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetFontColor(tk::clBlack);
  c.Rectangle(0, 0, 244, 8);
}

void SidePanel::ShowWholeVerse(int poem) { DrawWholeVerse(z, poem); }

void SidePanel::ShowPracticeReading(const PracticeReading& reading, int shown,
                                    bool markKimariji) {
  DrawPracticeReader(z, reading, shown, markKimariji);
}
