/*
 * Draws two series in one Qt chart, sharing a horizontal axis of match numbers but each scaled on
 * its own vertical axis. The constructor builds the chart, axes and series once; later calls
 * restyle them or replace their points, so they can come in any order and be repeated. Index 0
 * means the left line and its axis throughout, index 1 the right. The reading methods ask the Qt
 * objects themselves, so they report what the chart holds.
 */
#include "toolkit/progress_chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QObject>
#include <algorithm>
#include <cmath>

#include "toolkit/qt_bridge.h"

namespace tk {

// Holds pointers to the Qt objects the methods change later. As a QObject child of the view it is
// deleted together with the view, so ProgressChart must not delete it.
class ProgressChart::Parts : public QObject {
 public:
  explicit Parts(QChartView* view) : QObject(view), view(view) {}
  QChartView* view;
  QChart* chart = new QChart;
  QLineSeries* lines[2] = {new QLineSeries, new QLineSeries};
  QValueAxis* x = new QValueAxis;
  QValueAxis* y[2] = {new QValueAxis, new QValueAxis};
};

ProgressChart::ProgressChart(Control* parent) : Control(new QChartView(parent->Container())) {
  auto* view = static_cast<QChartView*>(Widget());
  parts_ = new Parts(view);
  QChart* chart = parts_->chart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->addAxis(parts_->x, Qt::AlignBottom);
  chart->addAxis(parts_->y[0], Qt::AlignLeft);
  chart->addAxis(parts_->y[1], Qt::AlignRight);
  // Axes and series must both belong to the chart before attachAxis can join them, hence the axes
  // are added above and each series first here.
  for (int i = 0; i < 2; ++i) {
    chart->addSeries(parts_->lines[i]);
    parts_->lines[i]->attachAxis(parts_->x);
    parts_->lines[i]->attachAxis(parts_->y[i]);
  }
  parts_->x->setLabelFormat(QStringLiteral("%d"));
  for (QValueAxis* axis : parts_->y) axis->setLabelFormat(QStringLiteral("%g"));
  // The view owns the chart from here; the default chart it made is handed back, not freed.
  QChart* made = view->chart();
  view->setChart(chart);
  delete made;
  view->setRenderHint(QPainter::Antialiasing);
}

void ProgressChart::SetLook(const ChartLook& look) {
  QChart* chart = parts_->chart;
  chart->setBackgroundBrush(ToQColor(look.background));
  chart->setPlotAreaBackgroundBrush(ToQColor(look.plot));
  chart->setPlotAreaBackgroundVisible(true);
  chart->setTitleFont(ToQFont(look.title));
  chart->setTitleBrush(ToQColor(look.text));
  chart->legend()->setFont(ToQFont(look.labels));
  chart->legend()->setLabelColor(ToQColor(look.text));
  for (QValueAxis* axis : {parts_->x, parts_->y[0], parts_->y[1]}) {
    axis->setLabelsFont(ToQFont(look.labels));
    axis->setTitleFont(ToQFont(look.labels));
    axis->setLabelsColor(ToQColor(look.text));
    axis->setTitleBrush(ToQColor(look.text));
    axis->setGridLineColor(ToQColor(look.grid));
    axis->setLinePenColor(ToQColor(look.text));
  }
  // The two vertical axes have different scales, so a second set of grid lines would fall between
  // those of the left axis.
  parts_->y[1]->setGridLineVisible(false);
  parts_->view->setBackgroundBrush(ToQColor(look.background));
}

void ProgressChart::SetTitle(const Text& title) { parts_->chart->setTitle(ToQString(title)); }
Text ProgressChart::Title() const { return FromQString(parts_->chart->title()); }

void ProgressChart::SetAxisTitles(const Text& x, const Text& left, const Text& right) {
  parts_->x->setTitleText(ToQString(x));
  parts_->y[0]->setTitleText(ToQString(left));
  parts_->y[1]->setTitleText(ToQString(right));
}

void ProgressChart::SetLines(const ChartLine& left, const ChartLine& right) {
  std::size_t matches = std::max(left.values.size(), right.values.size());
  const ChartLine* given[2] = {&left, &right};
  for (int i = 0; i < 2; ++i) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(given[i]->values.size()));
    // The range takes in at least 0 to 1, so an empty line or one of zeros still gets an axis with
    // some height.
    double low = 0, high = 1;
    for (std::size_t m = 0; m < given[i]->values.size(); ++m) {
      double v = given[i]->values[m];
      if (std::isnan(v)) continue;
      // The match number comes from the place in the list, so a gap does not shift later points:
      // 5, NaN, 7 gives (1, 5) and (3, 7).
      points.append(QPointF(static_cast<double>(m + 1), v));
      low = std::min(low, v);
      high = std::max(high, v);
    }
    QLineSeries* line = parts_->lines[i];
    line->setName(ToQString(given[i]->name));
    QPen pen(ToQColor(given[i]->color));
    pen.setWidthF(2);
    line->setPen(pen);
    line->replace(points);  // one change, however many matches
    // Leaves 5% above the highest value: for 3 and 8 the range is 0 to 8.4, which applyNiceNumbers
    // then widens to round limits.
    parts_->y[i]->setRange(low, high + (high - low) * 0.05);
    parts_->y[i]->applyNiceNumbers();
  }
  // Both lines share this axis, so it runs to the longer one's length; with one match or none it
  // still spans 1 to 2.
  parts_->x->setRange(1, std::max<double>(2, static_cast<double>(matches)));
  // Between 2 and 11 ticks: 5 matches get 5 ticks, one on each match, and 21 matches get 11, on
  // every second one.
  parts_->x->setTickCount(std::min<int>(11, std::max<int>(2, static_cast<int>(matches))));
}

Text ProgressChart::LineName(int line) const { return FromQString(parts_->lines[line]->name()); }
// Left-out matches are not counted, so the index given to PointX and PointY is a place among the
// drawn points, not a match number.
int ProgressChart::PointCount(int line) const {
  return static_cast<int>(parts_->lines[line]->count());
}
double ProgressChart::PointX(int line, int i) const { return parts_->lines[line]->at(i).x(); }
double ProgressChart::PointY(int line, int i) const { return parts_->lines[line]->at(i).y(); }

}  // namespace tk
