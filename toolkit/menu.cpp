#include "toolkit/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// The application's palette with every role set explicitly, so that the window's own
// colours (a dark client area, white label text) do not flow into the bar and its menus.
QPalette DesktopPalette() {
  const QPalette app = QApplication::palette();
  QPalette p;
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      auto group = static_cast<QPalette::ColorGroup>(g);
      auto role = static_cast<QPalette::ColorRole>(r);
      p.setColor(group, role, app.color(group, role));
    }
  return p;
}

QFont DesktopFont() {
  QFont f = QApplication::font();
  f.setFamily(f.family());  // marks the face and size as the bar's own
  // The point size is -1 for a font sized in pixels, and then there is none to set.
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF());
  return f;
}

void UseDesktopLook(QWidget* w) {
  w->setPalette(DesktopPalette());
  w->setFont(DesktopFont());
}

}  // namespace

MainMenu::MainMenu() : bar_(new QMenuBar) {
  bar_->setNativeMenuBar(false);  // in the window, as the layout expects
  UseDesktopLook(bar_);
}
MainMenu::~MainMenu() = default;  // the bar belongs to the window once set

std::vector<Text> MainMenu::MenuCaptions() const {
  std::vector<Text> captions;
  for (QAction* a : bar_->actions()) captions.push_back(FromQString(a->text()));
  return captions;
}

Color MainMenu::BarColor() const { return FromQColor(bar_->palette().color(bar_->backgroundRole())); }
Color MainMenu::BarTextColor() const {
  return FromQColor(bar_->palette().color(bar_->foregroundRole()));
}

MenuItem::MenuItem(MainMenu* menu, MenuItem* parent, const Text& caption) : caption_(caption) {
  if (parent == nullptr) {
    submenu_ = menu->Bar()->addMenu(ToQString(caption));
    UseDesktopLook(submenu_);
    action_ = submenu_->menuAction();
  } else {
    // An entry given entries of its own opens them as a menu beside it.
    if (parent->submenu_ == nullptr && parent->action_ != nullptr) {
      parent->submenu_ = new QMenu(qobject_cast<QWidget*>(parent->action_->parent()));
      UseDesktopLook(parent->submenu_);
      parent->action_->setMenu(parent->submenu_);
    }
    if (parent->submenu_ == nullptr) return;
    action_ = parent->submenu_->addAction(ToQString(caption));
    QObject::connect(action_, &QAction::triggered, [this] { Click(); });
  }
}

MenuItem::~MenuItem() = default;

void MenuItem::Click() {
  if (OnClick) Dispatch([this] { OnClick(this); });
}

void MenuItem::Trigger() {
  // Goes through the action rather than straight to Click, so a disabled entry does nothing and a
  // checkable one flips its mark first. A top-level item is left alone.
  if (action_ != nullptr && submenu_ == nullptr) action_->trigger();
}

std::vector<Text> MenuItem::EntryCaptions() const {
  std::vector<Text> captions;
  if (submenu_ == nullptr) return captions;
  for (QAction* a : submenu_->actions())
    captions.push_back(a->isSeparator() ? Text("-") : FromQString(a->text()));
  return captions;
}

void MenuItem::SetShortcut(const char* keys) {
  if (action_ != nullptr && submenu_ == nullptr)
    action_->setShortcut(QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText));
}

Text MenuItem::ShortcutText() const {
  if (action_ == nullptr) return {};
  return FromQString(action_->shortcut().toString(QKeySequence::NativeText));
}

// Separators and entries without a shortcut give an empty text, so the list matches EntryCaptions
// index by index.
std::vector<Text> MenuItem::EntryShortcuts() const {
  std::vector<Text> shortcuts;
  if (submenu_ == nullptr) return shortcuts;
  for (QAction* a : submenu_->actions())
    shortcuts.push_back(FromQString(a->shortcut().toString(QKeySequence::NativeText)));
  return shortcuts;
}
bool MenuItem::Checked() const { return action_ != nullptr && action_->isChecked(); }

void MenuItem::AddSeparator() {
  if (submenu_ != nullptr) submenu_->addSeparator();
}

void MenuItem::SetChecked(bool on) {
  if (action_ == nullptr) return;
  // The entry stays checkable from here on, also when `on` is false, so choosing it later flips
  // the mark before OnClick runs.
  action_->setCheckable(true);
  action_->setChecked(on);
}

}  // namespace tk
