// The keyboard shortcuts of the main window, beside its menus and buttons: F1 the
// instructions, Ctrl+Q the exit command, Ctrl+N a new game, F5 the start of a match, Esc
// the panel on top closed as its own button closes it. None is a character a player's key
// map can hold, so the players' keys act as before.
#include "app/match/new_game.h"
#include "app/board/side_panel.h"
#include "app/common/build.h"
#include "app/instructions/instructions_panel.h"
#include "app/options/menu_bar.h"
#include "app/options/range_panel.h"
#include "app/players/registration_panel.h"
#include "app/results/results_panel.h"
#include "toolkit/key_shortcut.h"
#include "toolkit/translation.h"

namespace {

// Esc closes the topmost shown panel the way its own button or background does; one press
// closes one panel. CreateWindow makes the panels bottom to top inside the board area, so
// this table lists them in the reverse order.
void CloseTopPanel(const MenuBar::Parts& p, tk::Object* sender) {
  const struct {
    bool shown;
    tk::Notify close;
  } panels[] = {
      {p.range.Shown(), On(p.range, &RangePanel::PnlOfSetClick)},  // a click on its background
      {p.registration.Shown(), On(p.registration, &RegistrationPanel::BBtnOKClick)},  // "OK"
      {p.instructions.Shown(),
       On(p.instructions, &InstructionsPanel::SpeedButton3Click)},  // "さよなら"
      {p.results.Shown(), On(p.results, &ResultsScreen::BtnReturnClick)},  // "済み"
  };
  for (const auto& panel : panels)
    if (panel.shown) return panel.close(sender);
}

}  // namespace

void MenuBar::CreateShortcuts() {
  N11->SetShortcut("F1");
  Exit2->SetShortcut("Ctrl+Q");

  N14->AddSeparator();
  NewGameItem = p_.form.Own<tk::MenuItem>(MainMenu, N14, sj(Tr("Menus", "新歌会")));
  NewGameItem->OnClick = [this](tk::Object*) { p_.newGame.Begin(); };
  NewGameItem->SetShortcut("Ctrl+N");
  StartItem = p_.form.Own<tk::MenuItem>(MainMenu, N14, sj(Tr("Menus", "開始")));
  StartItem->OnClick = On(p_.side, &SidePanel::BtnStartClick);
  StartItem->SetShortcut("F5");

  auto* escape = p_.form.Own<tk::KeyShortcut>(&p_.form, "Esc");
  escape->OnPress = [this](tk::Object* sender) { CloseTopPanel(p_, sender); };
}
