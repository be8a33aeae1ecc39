// 声だけ: the reader display's text held back while a verse is read, so the ear alone
// finds the card; the verse comes back once the answer is shown.
#include "app/voice/voice_parts.h"

#include "app/board/side_panel.h"

void VoiceParts::ShowHiddenVerse(int poem) {
  if (!HidesReader()) return;
  if (HiddenReading) {
    const PracticeReading& r = *HiddenReading;
    side_.DrawPracticeReader(r, static_cast<int>(r.syllables.size()), true);
    return;
  }
  side_.DrawWholeVerse(poem);
}
