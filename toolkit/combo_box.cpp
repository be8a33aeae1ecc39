/*
 * Wraps an editable QComboBox whose list stays sorted because AddItem, which SetItems also goes
 * through, looks up the place of each new item with SortsBefore. The widget holds both the list
 * and the edit text. Qt may alter the edit text when rows come or go, so the methods that change
 * the list read it first and put it back last.
 */
#include "toolkit/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>
#include <string>

#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

QComboBox* Box(QWidget* w) { return static_cast<QComboBox*>(w); }

// One character of a code page 932 text, as bytes to compare; ASCII letters fold to lower case.
std::string NextKey(const Text& t, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(t[i]);
  // A lead byte that ends the text has no partner and counts as a single byte. Pairs are not
  // folded, since a second byte may fall in the ASCII letter range: 83 41 and 83 61 stay
  // different.
  if (IsLeadByte(b) && i + 1 < t.size()) {
    std::string key = t.substr(i, 2);
    i += 2;
    return key;
  }
  ++i;
  if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
  return std::string(1, static_cast<char>(b));
}

}  // namespace

bool SortsBefore(const Text& a, const Text& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    std::string ka = NextKey(a, i), kb = NextKey(b, j);
    // The first differing character decides, by unsigned value; with a signed char, bytes from
    // 0x80 up would sort before ASCII.
    if (ka != kb)
      return std::lexicographical_compare(
          ka.begin(), ka.end(), kb.begin(), kb.end(),
          [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  }
  // A text that runs out first comes first; "Ab" and "aB" run out together, so neither precedes
  // the other.
  return i >= a.size() && j < b.size();
}

ComboBox::ComboBox(Control* parent) : Control(new QComboBox(parent->Container())) {
  QComboBox* box = Box(Widget());
  box->setEditable(true);
  // Names join the lists only through the program's own add buttons, never by Enter.
  box->setInsertPolicy(QComboBox::NoInsert);
  // Works only once the box is editable; Qt's default completer would finish typed names from the
  // list.
  box->setCompleter(nullptr);
}

void ComboBox::SetText(const Text& text) { Box(Widget())->setEditText(ToQString(text)); }
Text ComboBox::GetText() const { return FromQString(Box(Widget())->currentText()); }

void ComboBox::SetItems(const std::vector<Text>& items) {
  QString text = Box(Widget())->currentText();
  Box(Widget())->clear();
  for (const Text& item : items) AddItem(item);
  Box(Widget())->setEditText(text);
}

void ComboBox::AddItem(const Text& item) {
  QComboBox* box = Box(Widget());
  // Adding "B" to a, b, b, c stops at c and inserts at 3, after its equals.
  int at = box->count();
  for (int i = 0; i < box->count(); ++i) {
    if (SortsBefore(item, FromQString(box->itemText(i)))) {
      at = i;
      break;
    }
  }
  QString text = box->currentText();
  box->insertItem(at, ToQString(item));
  box->setEditText(text);  // adding never changes the edit text
}

void ComboBox::DeleteItem(int index) {
  QComboBox* box = Box(Widget());
  QString text = box->currentText();
  box->removeItem(index);
  box->setEditText(text);
}

int ComboBox::Count() const { return Box(Widget())->count(); }
Text ComboBox::Item(int index) const { return FromQString(Box(Widget())->itemText(index)); }

std::vector<Text> ComboBox::Items() const {
  std::vector<Text> items;
  for (int i = 0; i < Count(); ++i) items.push_back(Item(i));
  return items;
}

void ComboBox::SetDropDownCount(int rows) { Box(Widget())->setMaxVisibleItems(rows); }
int ComboBox::DropDownCount() const { return Box(Widget())->maxVisibleItems(); }

void ComboBox::SetItemHeight(int px) {
  itemHeight_ = px;
  Box(Widget())->view()->setStyleSheet(
      QStringLiteral("QAbstractItemView::item { height: %1px; }").arg(px));
}

}  // namespace tk
