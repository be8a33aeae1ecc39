// The main window: its own look, its panels in creation order, then start-up.
#include "app/main.h"

#include "app/board/board_area.h"
#include "app/common/build.h"
#include "app/common/field_names.h"
#include "app/common/picture_names.h"
#include "toolkit/dispatch.h"
#include "toolkit/timer.h"
#include "toolkit/translation.h"

namespace {

void CreateWindow(TZashiki& z) {
  z.SetCaption(sj(Tr("Window", "鈴影百人一首")) + sj("　 Ver 2.2s"));
  z.SetFixedBorder();
  z.SetColor(0x003333);
  z.SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  z.SetKeyPreview(true);
  z.OnKeyPress = [&z](Object* sender, char& key) { z.sprites.FormKeyPress(sender, key); };
  // A player's key moves or takes on the board; it never presses the button last clicked.
  z.IsPlayerKey = [&z](char key) { return z.options.KeyMap.find(key) != std::string::npos; };
  z.menus.Create(On(z, &TZashiki::Exit2Click));
  CreateStudyMenuItems(z);
  CreateVoiceMenuItems(z);
  CreateLanguageMenu(z);
  z.SetTopAligned(true);
  z.SetClientSize(994, 722);
  // Bottom to top, as the panels overlap.
  z.side.Create({.saveCsv = On(z.resultsScreen, &ResultsScreen::SBtextClick),
                 .showResults = On(z.resultsScreen, &ResultsScreen::SBtnResClick),
                 .exit = On(z, &TZashiki::BtnExitClick)});
  z.board.Create();
  z.strip.Create();
  CreateResultsPanel(z);
  CreateInstructionsPanel(z);
  z.registration.Create();
  z.range.Create();
  z.menus.WireIllustration();
  z.timers.Create();
  z.sounds.Create();
  z.menus.CreateShortcuts();
  z.romaji.Create();
  NamePictureControls(z);
  NameFieldsAndScores(z);
}

}  // namespace

TZashiki::TZashiki() {
  CreateWindow(*this);
  {
    // No tick of the reading timer comes between the start-up steps, not even inside an
    // error box that one of them shows: the first tick deals and draws the board.
    tk::TickHold startingUp;
    tk::Dispatch([this] { FormCreate(this); });
  }
  board.PrepareFirstDeal();
}

TZashiki::~TZashiki() { ReleaseOwned(); }
