// A new game: deal, reset the match, lay the window out and draw the board.
#include "app/match/new_game.h"

#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/instructions/instructions_panel.h"
#include "app/match/score_strip.h"
#include "app/options/control_panel.h"
#include "app/results/results_panel.h"
#include "app/romaji/reader_romaji.h"
#include "game/board_layout.h"
#include "game/match.h"
#include "game/options.h"
#include "game/strength.h"

void NewGame::Begin() {
  Deal();
  // A strength the panel does not show yet runs its handler here. A size it did not show
  // is a new layout whose whole game is dealt and drawn before this one finishes, as a
  // choice of size would, but without that choice's handler running this one again.
  if (p_.controlPanel != nullptr && p_.controlPanel->SelectItemsInForce()) {
    Deal();
    Finish();
  }
  Finish();
}

// The deal and the resets, up to the control panel's selections.
void NewGame::Deal() {
  p_.board.SQZ();
  p_.board.SqzU();
  p_.match.NewGame();
  p_.strip.ClearScores();
  p_.side.ShowFirstReadingNumber();
  p_.board.TakeCellSize(LayoutFor(p_.options.GamenSize));
  p_.results.ClearWrongTouchLog();
  if (p_.options.Keisiki % 2 != 0) {
    p_.options.AnsIdx = 2;
    p_.options.QuesIdx = 1;
  } else {
    p_.options.AnsIdx = 1;
    p_.options.QuesIdx = 2;
  }
  p_.strip.ShowStrengthName(Strength(p_.options.Tsuyosa).ShownName());
}

// The blank reader and gauge, the layout and the board.
void NewGame::Finish() {
  p_.side.ClearReader();
  p_.strip.ClearGauge();
  ApplyLayout();
  p_.board.DrawBoardQuietly();
}

// The window and its panels moved and sized for the screen size.
void NewGame::ApplyLayout() {
  const ScreenLayout& l = LayoutFor(p_.options.GamenSize);
  p_.form.SetClientSize(l.clientW, l.clientH);
  p_.board.Place(l);
  p_.strip.Place(l);
  p_.side.Place(l);
  p_.instructions.PlaceKeyPanel(l.panelKeyX, l.panelKeyY);
  p_.romaji.Place();
}

void SidePanel::BtnHudaClick(tk::Object*) { p_.newGame.Begin(); }
