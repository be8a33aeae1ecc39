#pragma once
// A read-only table of rows under column headers. A click on a header sorts the rows by
// that column, a second click the other way round; until then the rows keep the order
// they were given in.

#include <vector>

#include "toolkit/control.h"

namespace tk {

struct TableCell {
  Text text;
  double key = 0;  // what the column sorts by; not a number: the text itself
                   // (a number is shown right-aligned, a text left)
};

class SortableTable : public Control {
 public:
  explicit SortableTable(Control* parent);

  void SetColumns(const std::vector<Text>& headers, const std::vector<int>& widths);
  // Replaces the rows; they are shown in this order and any sort is dropped.
  void SetRows(const std::vector<std::vector<TableCell>>& rows);
  int RowCount() const;
  // The text shown in row r (from 0, top first) of column c.
  Text CellText(int r, int c) const;
  std::vector<Text> Headers() const;
  // -1 while the rows keep their given order.
  int SortColumn() const;
  bool SortAscending() const;
  // A click on the header of column c, as the user gives it.
  void ClickHeader(int c);
  void SetHeaderFont(const Font& font);
};

}  // namespace tk
