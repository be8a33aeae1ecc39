#pragma once
// A read-only table of rows under column headers. A click on a header sorts the rows by
// that column, a second click the other way round; until then the rows keep the order
// they were given in.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct TableCell {
  Text text;
  double key = 0;  // what the column sorts by; not a number: the text itself
                   // (a number is shown right-aligned, a text left)
  bool utf8 = false;  // the text is UTF-8, for letters code page 932 lacks (romaji's ō)
};

class SortableTable : public Control {
 public:
  explicit SortableTable(Control* parent);

  void SetColumns(const std::vector<Text>& headers, const std::vector<int>& widths);
  // Column c shows its cells left-aligned whatever their keys: a text sorted by a number
  // (a verse by the rank of its reading). Takes effect with the next rows.
  void AlignLeft(int c);
  // Replaces the rows; they are shown in this order and any sort is dropped.
  void SetRows(const std::vector<std::vector<TableCell>>& rows);
  int RowCount() const;
  // The text shown in row r (from 0, top first) of column c.
  Text CellText(int r, int c) const;
  std::string CellUtf8(int r, int c) const;  // the same in UTF-8, every letter as shown
  std::vector<Text> Headers() const;
  // -1 while the rows keep their given order.
  int SortColumn() const;
  bool SortAscending() const;
  // A click on the header of column c, as the user gives it.
  void ClickHeader(int c);
  void SetHeaderFont(const Font& font);

  // The row the user chose (from 0, as shown now), -1 before any; a new set of rows
  // chooses none. OnChoose follows every change of it by the user.
  int ChosenRow() const;
  // A click on row r, as the user gives it.
  void ClickRow(int r);
  Notify OnChoose;

 private:
  std::vector<int> leftAligned_;
};

}  // namespace tk
