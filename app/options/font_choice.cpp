// The font of the cards and the reader display, chosen in the platform's font dialog.
#include "app/main.h"
#include "toolkit/font_dialog.h"

void TZashiki::Font1Click(Object* Sender) {
  if (tk::RunFontDialog(FontDialog)) {
    FontName = FontDialog.face;
    FontSize = FontDialog.points;  // kept in the settings; the sizes drawn follow the screen size
    FontColor = static_cast<int>(FontDialog.color);
  } else {
    // A cancel alternates the two brush faces, the first time "ＤＦ行書体".
    FontName = FontToggle ? sj("ＭＳ明朝") : sj("ＤＦ行書体");
    FontToggle = !FontToggle;
  }
  BtnHudaClick(Sender);
  Ques(match.State().QuesNo);  // the first reading's verse in the new face, with its cue
}
