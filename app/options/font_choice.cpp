// The font of the cards and the reader display, chosen in the platform's font dialog.
#include "app/main.h"
#include "toolkit/font_dialog.h"

void MenuBar::Font1Click(Object* Sender) {
  if (tk::RunFontDialog(FontDialog)) {
    z.options.FontName = FontDialog.face;
    // Kept in the settings; the sizes drawn follow the screen size.
    z.options.FontSize = FontDialog.points;
    z.options.FontColor = static_cast<int>(FontDialog.color);
  } else {
    // A cancel alternates the two brush faces, the first time "ＤＦ行書体".
    z.options.FontName = z.options.FontToggle ? sj("ＭＳ明朝") : sj("ＤＦ行書体");
    z.options.FontToggle = !z.options.FontToggle;
  }
  z.side.BtnHudaClick(Sender);
  // The first reading's verse in the new face, with its cue, shown as a reading shows it.
  z.match.ShowVerse(z.match.State().QuesNo);
}
