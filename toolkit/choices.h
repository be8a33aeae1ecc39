#pragma once
// Radio groups and page controls, with the event rules the game relies on.

#include <vector>

#include "toolkit/control.h"

namespace tk {

// Selecting an item from the program raises the same click event as a user's click when
// the selection changes; an index past the last item selects the last one; clicking the
// selected item raises nothing.
class RadioGroup : public Control {
 public:
  explicit RadioGroup(Control* parent);
  void SetCaption(const Text& caption);
  void SetItems(const std::vector<Text>& items);
  int Count() const { return static_cast<int>(buttons_.size()); }
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  // Selects as SetItemIndex does but raises no click; true when the selection changed.
  bool SelectQuietly(int index);
  Notify OnClick;
  // What a user's click on item i does (tests use it too).
  void ClickItem(int i);

 private:
  std::vector<QWidget*> buttons_;
  int index_ = -1;
};

class PageControl;

class TabSheet : public Control {
 public:
  TabSheet(PageControl* pages, const Text& caption);
};

// Selecting a page from the program raises no change event; a user's change does.
class PageControl : public Control {
 public:
  explicit PageControl(Control* parent);
  int ActivePageIndex() const;
  void SetActivePage(TabSheet* sheet);
  TabSheet* ActivePage() const;
  Notify OnChange;

 private:
  friend class TabSheet;
  std::vector<TabSheet*> sheets_;
  bool programmatic_ = false;
};

}  // namespace tk
