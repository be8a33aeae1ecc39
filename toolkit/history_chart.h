#pragma once
// A chart of two lines over the calendar: the first measured on the left axis, the second
// on the right, each point marked, so that a single point shows too. A value that is not a
// number leaves that point out of its line.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct ChartLook {
  Color background = clWhite;  // around the plot
  Color plot = clWhite;        // behind the lines
  Color text = clBlack;        // titles, labels, legend
  Color grid = clSilver;
  Font title;                  // the chart's title
  Font labels;                 // axis labels and legend
  Font axisTitles;             // the axes' titles
};

struct DatedValue {
  std::string when;  // local time: "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
  double value = 0;
};

struct ChartLine {
  Text name;
  Color color = clBlack;
  std::vector<DatedValue> points;  // oldest first
};

class HistoryChart : public Control {
 public:
  explicit HistoryChart(Control* parent);

  void SetLook(const ChartLook& look);
  void SetTitle(const Text& title);
  void SetAxisTitles(const Text& x, const Text& left, const Text& right);
  // `withTime`: the date axis shows the hour too (points of a single day).
  void SetLines(const ChartLine& left, const ChartLine& right, bool withTime);
  // What is drawn, for tests: line 0 is the left one; x in ms since the epoch.
  Text LineName(int line) const;
  int PointCount(int line) const;
  double PointX(int line, int i) const;
  double PointY(int line, int i) const;
  bool PointsMarked(int line) const;
  bool PointInView(int line, int i) const;  // within both of its axes' ranges
  Text Title() const;
  Text AxisTitle(int axis) const;  // 0 the dates, 1 left, 2 right
  Text DateFormat() const;
  std::string PointDay(int line, int i) const;  // "YYYY-MM-DD" of a point

 private:
  class Parts;
  Parts* parts_;  // owned by the chart widget
};

}  // namespace tk
