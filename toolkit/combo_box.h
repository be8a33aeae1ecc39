#pragma once
// An editable combo box whose list is kept sorted: an edit text plus a drop-down list.
// The list sorts by code page 932 bytes with ASCII letters compared without case; equal
// names are kept, each new one after those already there.

#include <vector>

#include "toolkit/control.h"

namespace tk {

class ComboBox : public Control {
 public:
  explicit ComboBox(Control* parent);

  // The edit text: the name being chosen or typed.
  void SetText(const Text& text);
  Text GetText() const;

  void SetItems(const std::vector<Text>& items);
  // Adds at the item's sorted place, even when the list already holds it.
  void AddItem(const Text& item);
  void DeleteItem(int index);
  int Count() const;
  Text Item(int index) const;
  std::vector<Text> Items() const;

  void SetDropDownCount(int rows);
  int DropDownCount() const;
  void SetItemHeight(int px);
  int ItemHeight() const { return itemHeight_; }

 private:
  int itemHeight_ = 0;
};

// The order of a sorted combo box: true when a comes before b.
bool SortsBefore(const Text& a, const Text& b);

}  // namespace tk
