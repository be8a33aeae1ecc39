// The font of the cards and the reader display, chosen in the platform's font dialog.
#include "app/match/new_game.h"
#include "app/options/menu_bar.h"
#include "game/match.h"
#include "game/options.h"
#include "toolkit/font_dialog.h"

void MenuBar::Font1Click(tk::Object*) {
  GameOptions& options = p_.options;
  if (tk::RunFontDialog(FontDialog)) {
    options.FontName = FontDialog.face;
    // Kept in the settings; the sizes drawn follow the screen size.
    options.FontSize = FontDialog.points;
    options.FontColor = static_cast<int>(FontDialog.color);
  } else {
    // A cancel alternates the two brush faces, the first time "ＤＦ行書体".
    options.FontName = options.FontToggle ? sj("ＭＳ明朝") : sj("ＤＦ行書体");
    options.FontToggle = !options.FontToggle;
  }
  p_.newGame.Begin();
  // The first reading's verse in the new face, with its cue, shown as a reading shows it.
  p_.match.ShowVerse(p_.match.State().QuesNo);
}
