#pragma once
// A chart of two lines over the matches in order (1, 2, 3 ...): the first measured on the
// left axis, the second on the right. A value that is not a number leaves a match out of
// that line.

#include <vector>

#include "toolkit/control.h"

namespace tk {

struct ChartLook {
  Color background = clWhite;  // around the plot
  Color plot = clWhite;        // behind the lines
  Color text = clBlack;        // titles, labels, legend
  Color grid = clSilver;
  Font title;                  // the chart's title
  Font labels;                 // axis titles, labels and legend
};

struct ChartLine {
  Text name;
  Color color = clBlack;
  std::vector<double> values;  // one a match, in order
};

class ProgressChart : public Control {
 public:
  explicit ProgressChart(Control* parent);

  void SetLook(const ChartLook& look);
  void SetTitle(const Text& title);
  void SetAxisTitles(const Text& x, const Text& left, const Text& right);
  void SetLines(const ChartLine& left, const ChartLine& right);
  // What is drawn, for tests: line 0 is the left one.
  Text LineName(int line) const;
  int PointCount(int line) const;
  double PointX(int line, int i) const;
  double PointY(int line, int i) const;
  Text Title() const;

 private:
  class Parts;
  Parts* parts_;  // owned by the chart widget
};

}  // namespace tk
