// The control panel's groups as a new game reads them: the strength and size in force shown
// selected, and a size chosen taken as the screen size. Kept apart from the groups' click
// handlers, which start a new game themselves.
#include "app/main.h"
#include "app/options/control_panel.h"

bool TCpanel::TakeSize() {
  if (RGrpsize->ItemIndex() < 0) return false;
  Zashiki.options.GamenSize = RGrpsize->ItemIndex() + 1;
  Hide();
  return true;
}

bool SelectControlPanelItems(TZashiki& z) {
  if (z.Cpanel == nullptr) return false;
  z.Cpanel->RGrpFight->SetItemIndex(z.options.Tsuyosa - 1);
  // The size is selected without its click, whose new game would run inside the caller's.
  return z.Cpanel->RGrpsize->SelectQuietly(z.options.GamenSize - 1) && z.Cpanel->TakeSize();
}
