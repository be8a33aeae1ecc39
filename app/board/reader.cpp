// The reader display, where the verse being read appears phrase by phrase, and the gauge.
#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/sound/sound.h"
#include "game/options.h"
#include "game/practice_reader_layout.h"
#include "game/reader_layout.h"
#include "game/reader_romaji.h"

void SidePanel::ClearReader() {
  tk::Canvas& c = IU->GetCanvas();
  c.SetBrushColor(tk::clWindow);
  c.SetBrushStyle(tk::BrushStyle::Solid);
  c.SetFontColor(tk::clBlack);
  c.Rectangle(0, 0, 120, 400);  // the pen is never changed: black, 1 pixel
  p_.showRomaji({});
}

ReaderLayout SidePanel::PrepareReader() {
  ClearReader();
  tk::Canvas& c = IU->GetCanvas();
  c.SetFontName(p_.options.FontName);
  c.SetBrushStyle(tk::BrushStyle::Clear);
  const ReaderLayout l = ReaderLayoutFor(p_.options.GamenSize, p_.options.Keisiki);
  c.SetFontSize(l.fontPt);
  p_.board.LineStep = l.lineStep;
  return l;
}

namespace {

// A glyph of a point size of its own is drawn at that size, the column's size kept.
void DrawGlyph(tk::Canvas& c, const Glyph& g, const ReaderLayout& l) {
  if (g.pt != 0) c.SetFontSize(g.pt);
  c.TextOut(g.x, g.y, g.ch);
  if (g.pt != 0) c.SetFontSize(l.fontPt);
}

}  // namespace

void SidePanel::Ques(int slot) {
  const ReaderLayout l = PrepareReader();
  tk::Canvas& c = IU->GetCanvas();
  p_.sounds.song1();
  // A slot, poem or verse out of range leaves the display cleared (a decoy may name 0).
  if (!Array<int, 1, 100>::InRange(slot)) return;
  int poem = p_.match.State().HudaNo[slot];
  if (!Array<int, 1, 100>::InRange(poem)) return;
  const Text& verse = p_.poems[poem][l.verse];
  int stages = StagesFor(p_.match.State().YomiTick);
  for (int s = 2; s <= stages; ++s) p_.sounds.song1();  // the cue sounds once per phrase
  if (p_.hidesReader()) return;  // 声だけ: heard, not shown
  for (const Glyph& g : ReaderGlyphs(verse, stages, l)) DrawGlyph(c, g, l);
  p_.showRomaji(ReaderRomaji(poem, l.verse, stages));
}

void SidePanel::DrawWholeVerse(int poem) {
  const ReaderLayout l = PrepareReader();
  if (!Array<int, 1, 100>::InRange(poem)) return;
  tk::Canvas& c = IU->GetCanvas();
  for (const Glyph& g : ReaderGlyphs(p_.poems[poem][l.verse], 3, l)) DrawGlyph(c, g, l);
  p_.showRomaji(ReaderRomaji(poem, l.verse, 3));
}

void SidePanel::DrawPracticeReader(const PracticeReading& reading, int shown, bool markKimariji) {
  const ReaderLayout l = PrepareReader();
  tk::Canvas& c = IU->GetCanvas();
  for (const PracticeGlyph& g : PracticeReaderGlyphs(reading, shown, l)) {
    c.SetFontColor(markKimariji && g.kimariji ? kKimarijiColor : tk::clBlack);
    DrawGlyph(c, g.glyph, l);
  }
  c.SetFontColor(tk::clBlack);
  p_.showRomaji(PracticeRomaji(reading, shown, l.verse));
}
