#include "app/options/shortcuts.h"

#include "app/common/build.h"
#include "app/main.h"
#include "toolkit/key_shortcut.h"
#include "toolkit/translation.h"

namespace {

// Esc closes the topmost shown panel the way its own button or background does; one press
// closes one panel. CreateWindow makes the panels bottom to top inside the board area, so
// this table lists them in the reverse order.
void CloseTopPanel(TZashiki& z, tk::Object* sender) {
  const struct {
    tk::Panel* panel;
    tk::Notify close;
  } panels[] = {
      {z.range.PnlOfSet, On(z.range, &RangePanel::PnlOfSetClick)},  // a click on its background
      {z.registration.PanelEnt, On(z.registration, &RegistrationPanel::BBtnOKClick)},  // "OK"
      {z.instructions.PanelKey,
       On(z.instructions, &InstructionsPanel::SpeedButton3Click)},  // "さよなら"
      {z.resultsScreen.PanelResult, On(z.resultsScreen, &ResultsScreen::BtnReturnClick)},  // "済み"
  };
  for (const auto& p : panels)
    if (p.panel->Visible()) return p.close(sender);
}

}  // namespace

void CreateShortcuts(TZashiki& z) {
  z.menus.N11->SetShortcut("F1");
  z.menus.Exit2->SetShortcut("Ctrl+Q");

  z.menus.N14->AddSeparator();
  auto*& newGame = z.menus.NewGameItem;
  newGame = z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N14, sj(Tr("Menus", "新歌会")));
  newGame->OnClick = On(z.side, &SidePanel::BtnHudaClick);
  newGame->SetShortcut("Ctrl+N");
  auto*& start = z.menus.StartItem;
  start = z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N14, sj(Tr("Menus", "開始")));
  start->OnClick = On(z.side, &SidePanel::BtnStartClick);
  start->SetShortcut("F5");

  auto* escape = z.Own<tk::KeyShortcut>(&z, "Esc");
  escape->OnPress = [&z](tk::Object* sender) { CloseTopPanel(z, sender); };
}
