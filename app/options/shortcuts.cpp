#include "app/options/shortcuts.h"

#include "app/common/build.h"
#include "app/main.h"
#include "toolkit/key_shortcut.h"

namespace {

// Esc closes the topmost shown panel the way its own button or background does; one press
// closes one panel. CreateWindow makes the panels bottom to top inside the board area, so
// this table lists them in the reverse order.
void CloseTopPanel(TZashiki& z, tk::Object* sender) {
  const struct {
    tk::Panel* panel;
    void (TZashiki::*close)(tk::Object*);
  } panels[] = {
      {z.PnlOfSet, &TZashiki::PnlOfSetClick},      // a click on its background
      {z.PanelEnt, &TZashiki::BBtnOKClick},        // "OK"
      {z.PanelKey, &TZashiki::SpeedButton3Click},  // "さよなら"
      {z.PanelResult, &TZashiki::BtnReturnClick},  // "済み"
  };
  for (const auto& p : panels)
    if (p.panel->Visible()) return (z.*p.close)(sender);
}

}  // namespace

void CreateShortcuts(TZashiki& z) {
  z.N11->SetShortcut("F1");
  z.Exit2->SetShortcut("Ctrl+Q");

  z.N14->AddSeparator();
  auto* newGame = z.Own<tk::MenuItem>(z.MainMenu, z.N14, sj("新歌会"));
  newGame->OnClick = On(z, &TZashiki::BtnHudaClick);
  newGame->SetShortcut("Ctrl+N");
  auto* start = z.Own<tk::MenuItem>(z.MainMenu, z.N14, sj("開始"));
  start->OnClick = On(z, &TZashiki::BtnStartClick);
  start->SetShortcut("F5");

  auto* escape = z.Own<tk::KeyShortcut>(&z, "Esc");
  escape->OnPress = [&z](tk::Object* sender) { CloseTopPanel(z, sender); };
}
