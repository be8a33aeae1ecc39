// The control panel's groups as a new game reads them: the strength and size in force shown
// selected, and a size chosen taken as the screen size. Kept apart from the groups' click
// handlers, which start a new game themselves.
#include <algorithm>

#include "app/options/control_panel.h"
#include "app/stats/study.h"
#include "game/options.h"

bool TCpanel::TakeSize() {
  if (RGrpsize->ItemIndex() < 0) return false;
  // The fourth item, 画面に合わせる, is the 松 layout at the scale that fits the screen.
  p_.options.GamenSize = std::min(RGrpsize->ItemIndex() + 1, 3);
  Hide();
  return true;
}

bool TCpanel::SelectItemsInForce() {
  RGrpFight->SetItemIndex(p_.options.Tsuyosa - 1);
  // The size is selected without its click, whose new game would run inside the caller's.
  const int size = p_.study.FitToScreen && p_.options.GamenSize == 3 ? 3 : p_.options.GamenSize - 1;
  return RGrpsize->SelectQuietly(size) && TakeSize();
}
