/*
 * Wraps a pick-only QComboBox and passes its index changes to OnChange through Dispatch. Choose
 * leaves signals on, so it raises OnChange as a user's pick does, while SetItems refills the list
 * silently.
 */
#include "toolkit/drop_down.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

QComboBox* Box(QWidget* w) { return static_cast<QComboBox*>(w); }

}  // namespace

DropDown::DropDown(Control* parent) : Control(new QComboBox(parent->Container())) {
  QObject::connect(Box(Widget()), &QComboBox::currentIndexChanged, [this](int) {
    if (OnChange) Dispatch([this] { OnChange(this); });
  });
}

void DropDown::SetItems(const std::vector<Text>& items, int selected) {
  QComboBox* box = Box(Widget());
  // Blocks signals until the function returns, covering clear, the first addItem (which selects
  // row 0) and the final selection.
  QSignalBlocker quiet(box);
  box->clear();
  for (const Text& item : items) box->addItem(ToQString(item));
  // With three items, a selected of 3 gives -1, no selection.
  box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : -1);
}

std::vector<Text> DropDown::Items() const {
  std::vector<Text> items;
  for (int i = 0; i < Box(Widget())->count(); ++i)
    items.push_back(FromQString(Box(Widget())->itemText(i)));
  return items;
}

int DropDown::ItemIndex() const { return Box(Widget())->currentIndex(); }

Text DropDown::Selected() const {
  int i = ItemIndex();
  return i < 0 ? Text() : FromQString(Box(Widget())->itemText(i));
}

void DropDown::Choose(int index) {
  // Choosing the current index again raises nothing.
  if (index >= 0 && index < Box(Widget())->count()) Box(Widget())->setCurrentIndex(index);
}

}  // namespace tk
