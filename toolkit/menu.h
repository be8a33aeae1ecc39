#pragma once
// The main menu bar and its items.

#include <vector>

#include "toolkit/color.h"
#include "toolkit/object.h"
#include "toolkit/text.h"

class QMenuBar;
class QMenu;
class QAction;

namespace tk {

class MenuItem : public Object {
 public:
  // A top-level item when parent is null, otherwise an entry of the parent's menu; an entry
  // given entries of its own opens them as a menu beside it.
  MenuItem(class MainMenu* menu, MenuItem* parent, const Text& caption);
  ~MenuItem() override;
  Notify OnClick;
  void Click();  // what choosing the entry does
  void SetChecked(bool on);
  bool Checked() const;
  // A line across this item's drop-down menu after the entries it holds so far; it shows
  // in EntryCaptions as "-".
  void AddSeparator();
  Text Caption() const { return caption_; }
  // The captions the item's drop-down menu shows, top to bottom (empty for an entry).
  std::vector<Text> EntryCaptions() const;
  // Chooses the entry as a user would, through the menu's own action.
  void Trigger();
  // A key combination in portable form ("Ctrl+Q", "F1") that chooses the entry while its
  // window is active; the menu shows it beside the caption as the desktop writes shortcuts.
  void SetShortcut(const char* keys);
  Text ShortcutText() const;  // as the menu shows it; empty without one
  // The shortcuts the drop-down menu shows beside its entries, top to bottom.
  std::vector<Text> EntryShortcuts() const;

 private:
  friend class MainMenu;
  Text caption_;
  QMenu* submenu_ = nullptr;
  QAction* action_ = nullptr;
};

// The bar keeps the desktop's menu colours and font whatever the window's own colour is.
class MainMenu : public Object {
 public:
  MainMenu();
  ~MainMenu() override;
  QMenuBar* Bar() const { return bar_; }
  std::vector<Text> MenuCaptions() const;  // left to right
  Color BarColor() const;
  Color BarTextColor() const;

 private:
  QMenuBar* bar_;
};

}  // namespace tk
