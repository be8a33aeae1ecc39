// 声だけ: the reader display's text held back while a verse is read, so the ear alone
// finds the card; the verse comes back once the answer is shown.
#include "app/board/board_area.h"
#include "app/main.h"
#include "app/voice/voice_parts.h"
#include "game/reader_layout.h"

void ShowHiddenVerse(TZashiki& z, int poem) {
  if (!HidesReader(z)) return;
  if (z.voice.HiddenReading) {
    const PracticeReading& r = *z.voice.HiddenReading;
    z.side.DrawPracticeReader(r, static_cast<int>(r.syllables.size()), true);
    return;
  }
  z.side.DrawWholeVerse(poem);
}

void VoiceParts::ShowHiddenVerse(int poem) { ::ShowHiddenVerse(z, poem); }
