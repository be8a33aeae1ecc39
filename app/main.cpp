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
  CreateStudyMenuItems(z.study, z, z.menus.MainMenu, z.menus.N2, z.menus.N14);
  CreateVoiceMenuItems(z.voice, z, z.menus.MainMenu, z.menus.N25);
  CreateLanguageMenu(z.language, z, z.menus.MainMenu, z.menus.N26);
  z.SetTopAligned(true);
  z.SetClientSize(994, 722);
  // Bottom to top, as the panels overlap.
  z.side.Create({.saveCsv = On(z.resultsScreen, &ResultsScreen::SBtextClick),
                 .showResults = On(z.resultsScreen, &ResultsScreen::SBtnResClick),
                 .exit = On(z, &TZashiki::BtnExitClick)});
  z.board.Create();
  z.strip.Create();
  CreateResultsPanel(z.resultsScreen, z, z.board.PanelMain);
  CreateInstructionsPanel(z.instructions, z, z.board.PanelMain, z.options.GamenSize);
  z.registration.Create();
  z.range.Create();
  z.menus.WireIllustration();
  z.timers.Create();
  z.sounds.Create();
  z.menus.CreateShortcuts();
  z.romaji.Create();
  NamePictureControls({.stopwatch = z.strip.SpeedButton1,
                       .resultsButton = z.side.SBtnRes,
                       .eraseResults = z.resultsScreen.SBtnGomi,
                       .printWrongTouches = z.resultsScreen.SBtnRPrn,
                       .printInstructions = z.instructions.SBtnKPrn,
                       .closeInstructions = z.instructions.SpeedButton3,
                       .reader = z.side.IU,
                       .gauge = z.strip.IT,
                       .illustration = z.side.ImgS,
                       .pieceA = z.strip.ImgBoy,
                       .pieceB = z.strip.ImgGirl,
                       .characterA = z.instructions.ImgC1,
                       .characterB = z.instructions.ImgC2,
                       .board = z.board.IG},
                      z.options, z.match);
  NameFieldsAndScores(z.instructions.KeyFields(), z.resultsScreen.EditN,
                      {.takenA = z.strip.LblA,
                       .pointsA = z.strip.LabelTA,
                       .takenB = z.strip.LblB,
                       .pointsB = z.strip.LabelTB,
                       .takenC = z.strip.LblC,
                       .pointsC = z.strip.LabelTC,
                       .readingNumber = z.side.LabelN,
                       .matchPoints = z.resultsScreen.LabelPoint,
                       .matchPlace = z.resultsScreen.LabelOder});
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
