#pragma once
// A drop-down list to choose one of its items; nothing can be typed into it.

#include <vector>

#include "toolkit/control.h"

namespace tk {

class DropDown : public Control {
 public:
  explicit DropDown(Control* parent);

  // Replaces the items and selects `selected` (none when out of range) without a change event.
  void SetItems(const std::vector<Text>& items, int selected);
  std::vector<Text> Items() const;
  int ItemIndex() const;  // -1 when nothing is selected
  Text Selected() const;  // empty when nothing is selected
  // Selects as the user does: a different item raises OnChange.
  void Choose(int index);
  Notify OnChange;
};

}  // namespace tk
