#include "toolkit/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"

namespace tk {

MainMenu::MainMenu() : bar_(new QMenuBar) {}
MainMenu::~MainMenu() = default;  // the bar belongs to the window once set

MenuItem::MenuItem(MainMenu* menu, MenuItem* parent, const Text& caption) : caption_(caption) {
  if (parent == nullptr) {
    submenu_ = menu->Bar()->addMenu(ToQString(caption));
    action_ = submenu_->menuAction();
  } else {
    if (parent->submenu_ == nullptr) return;
    action_ = parent->submenu_->addAction(ToQString(caption));
    QObject::connect(action_, &QAction::triggered, [this] { Click(); });
  }
}

MenuItem::~MenuItem() = default;

void MenuItem::Click() {
  if (OnClick) Dispatch([this] { OnClick(this); });
}

void MenuItem::SetChecked(bool on) {
  if (action_ == nullptr) return;
  action_->setCheckable(true);
  action_->setChecked(on);
}

}  // namespace tk
