#pragma once
// The main menu bar and its items.

#include "toolkit/object.h"
#include "toolkit/text.h"

class QMenuBar;
class QMenu;
class QAction;

namespace tk {

class MenuItem : public Object {
 public:
  // A top-level item when parent is null, otherwise an entry of the parent's menu.
  MenuItem(class MainMenu* menu, MenuItem* parent, const Text& caption);
  ~MenuItem() override;
  Notify OnClick;
  void Click();  // what choosing the entry does
  void SetChecked(bool on);
  Text Caption() const { return caption_; }

 private:
  friend class MainMenu;
  Text caption_;
  QMenu* submenu_ = nullptr;
  QAction* action_ = nullptr;
};

class MainMenu : public Object {
 public:
  MainMenu();
  ~MainMenu() override;
  QMenuBar* Bar() const { return bar_; }

 private:
  QMenuBar* bar_;
};

}  // namespace tk
