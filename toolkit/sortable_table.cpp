/*
 * Wraps a Qt table widget so that the program can fill it with rows and the user can sort and
 * choose among them. SetColumns fixes the column count first; SetRows then turns each cell into an
 * item carrying both its shown text and its sort key, and Qt compares those items when a header is
 * clicked. Row numbers taken and returned here are positions as shown now, so after a sort they
 * need not match the order passed to SetRows. A new choice reaches the program through OnChoose.
 */
#include "toolkit/sortable_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

// The cast is unchecked; it holds because the constructor hands Control a QTableWidget.
QTableWidget* Table(QWidget* w) { return static_cast<QTableWidget*>(w); }

// Sorts by the key the program gave, not by the shown text ("10" after "9").
class KeyedItem : public QTableWidgetItem {
 public:
  KeyedItem(const QString& text, double key) : QTableWidgetItem(text), key_(key) {
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    // The unchecked cast relies on SetRows, which fills the table with KeyedItem objects alone.
    double theirs = static_cast<const KeyedItem&>(other).key_;
    // NaN compares false with every number, so if either key is NaN the pair is ordered by its
    // shown text, by the rules of the locale.
    if (std::isnan(key_) || std::isnan(theirs))
      return QString::localeAwareCompare(text(), other.text()) < 0;
    return key_ < theirs;
  }

 private:
  double key_;
};

}  // namespace

SortableTable::SortableTable(Control* parent) : Control(new QTableWidget(parent->Container())) {
  QTableWidget* t = Table(Widget());
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setSectionsClickable(true);
  t->horizontalHeader()->setSortIndicatorShown(true);
  // Section -1 means no sort column. It is set before sorting is enabled, because enabling sorts
  // at once by the indicated section.
  t->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  t->setSortingEnabled(true);
  t->setWordWrap(false);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab and Shift+Tab go on to the window's next control; the arrows move inside.
  t->setTabKeyNavigation(false);
  // By mouse or keys; new rows drop the choice without telling.
  QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [this, t] {
    // OnChoose is looked up when the signal comes, so it may be assigned after construction. The
    // emptiness test keeps a cleared selection from being reported as a choice.
    if (OnChoose && !t->selectedItems().isEmpty()) Dispatch([this] { OnChoose(this); });
  });
}

void SortableTable::SetColumns(const std::vector<Text>& headers, const std::vector<int>& widths) {
  QTableWidget* t = Table(Widget());
  t->setColumnCount(static_cast<int>(headers.size()));
  QStringList labels;
  for (const Text& h : headers) labels << ToQString(h);
  t->setHorizontalHeaderLabels(labels);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) t->setColumnWidth(c, widths[c]);
  // The last column fills the space that remains, whatever width it was given.
  t->horizontalHeader()->setStretchLastSection(true);
}

void SortableTable::SetRows(const std::vector<std::vector<TableCell>>& rows) {
  QTableWidget* t = Table(Widget());
  // Filling a sorting table would move each row as it is set.
  t->setSortingEnabled(false);
  t->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  {
    // Holds back itemSelectionChanged while the old choice is dropped. This comes before the row
    // count changes, so no selected row is left to be removed once signals flow again.
    const QSignalBlocker quiet(t);
    t->clearSelection();
    t->setCurrentCell(-1, -1);
  }
  t->setRowCount(static_cast<int>(rows.size()));
  // Cells past the column count are dropped, so SetColumns has to come before SetRows.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()) && c < t->columnCount(); ++c) {
      const TableCell& cell = rows[r][c];
      auto* item = new KeyedItem(
          cell.utf8 ? QString::fromStdString(cell.text) : ToQString(cell.text), cell.key);
      bool left = std::find(leftAligned_.begin(), leftAligned_.end(), c) != leftAligned_.end();
      if (!std::isnan(rows[r][c].key) && !left)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces.
      t->setItem(r, c, item);
    }
  // With the indicator at -1 this leaves the rows as given and only makes header clicks sort
  // again.
  t->setSortingEnabled(true);
}

// Marks add up and last through later SetRows calls; a repeated column changes nothing, since the
// list is only searched.
void SortableTable::AlignLeft(int c) { leftAligned_.push_back(c); }

int SortableTable::RowCount() const { return Table(Widget())->rowCount(); }

Text SortableTable::CellText(int r, int c) const {
  QTableWidgetItem* item = Table(Widget())->item(r, c);
  return item ? FromQString(item->text()) : Text();
}

std::string SortableTable::CellUtf8(int r, int c) const {
  QTableWidgetItem* item = Table(Widget())->item(r, c);
  return item ? item->text().toStdString() : std::string();
}

std::vector<Text> SortableTable::Headers() const {
  std::vector<Text> out;
  QTableWidget* t = Table(Widget());
  for (int c = 0; c < t->columnCount(); ++c)
    out.push_back(FromQString(t->horizontalHeaderItem(c)->text()));
  return out;
}

int SortableTable::SortColumn() const {
  return Table(Widget())->horizontalHeader()->sortIndicatorSection();
}

// Also true after SetRows, which resets the order to ascending, so the answer means something only
// when SortColumn is not -1.
bool SortableTable::SortAscending() const {
  return Table(Widget())->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
}

void SortableTable::ClickHeader(int c) {
  QHeaderView* h = Table(Widget())->horizontalHeader();
  // The middle of the section, clear of the resize handles at its edges: a section at 100 that is
  // 60 wide is clicked at x = 130.
  QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
  QPointF global = h->viewport()->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(h->viewport(), &press);
  QApplication::sendEvent(h->viewport(), &release);
}

int SortableTable::ChosenRow() const {
  QTableWidget* t = Table(Widget());
  // Whole rows are selected, one at a time, so the first selected item gives the row. It reports
  // its present position, which follows a sort.
  const QList<QTableWidgetItem*> chosen = t->selectedItems();
  return chosen.isEmpty() ? -1 : chosen.front()->row();
}

void SortableTable::ClickRow(int r) {
  QTableWidget* t = Table(Widget());
  t->scrollToItem(t->item(r, 0));  // a user scrolls to a row before clicking it
  // Taken after the scroll, which moves the row within the viewport. Column 0 serves for the whole
  // row because a click selects all of it.
  QPoint at = t->visualRect(t->model()->index(r, 0)).center();
  QPointF global = t->viewport()->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(t->viewport(), &press);
  QApplication::sendEvent(t->viewport(), &release);
}

void SortableTable::SetHeaderFont(const Font& font) {
  Table(Widget())->horizontalHeader()->setFont(ToQFont(font));
}

}  // namespace tk
