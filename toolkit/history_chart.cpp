/*
 * Draws two dated lines over one shared date axis, each against a value axis of its own. The
 * constructor builds the series and axes once; SetLines then swaps the points and recomputes the
 * ranges, while SetLook and the title setters touch appearance only. Index i ties lines[i] to y[i]
 * throughout, 0 on the left and 1 on the right. The reading methods ask the Qt objects themselves,
 * so they report what the chart holds.
 */
#include "toolkit/history_chart.h"

#include <QDateTime>
#include <QObject>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// Both forms are brought to ISO form: "2024-05-01 10:30:00" becomes "2024-05-01T10:30:00". With no
// zone in the text, Qt reads it as local time.
QDateTime LocalDateTime(const std::string& when) {
  QString text = QString::fromStdString(when);
  if (text.size() == 10) text += QStringLiteral("T12:00:00");  // a day's point at its noon
  text.replace(QLatin1Char(' '), QLatin1Char('T'));
  QDateTime t = QDateTime::fromString(text, Qt::ISODate);
  return t;
}

}  // namespace

// A QObject child of the view, so Qt deletes it together with the chart widget and parts_ needs no
// delete. The series and axes pass to the chart as the constructor adds them; the pointers here
// only reach them.
class HistoryChart::Parts : public QObject {
 public:
  explicit Parts(QChartView* view) : QObject(view), view(view) {}
  QChartView* view;
  QChart* chart = new QChart;
  QLineSeries* lines[2] = {new QLineSeries, new QLineSeries};
  QDateTimeAxis* x = new QDateTimeAxis;
  QValueAxis* y[2] = {new QValueAxis, new QValueAxis};
};

HistoryChart::HistoryChart(Control* parent) : Control(new QChartView(parent->Container())) {
  auto* view = static_cast<QChartView*>(Widget());
  parts_ = new Parts(view);
  QChart* chart = parts_->chart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->addAxis(parts_->x, Qt::AlignBottom);
  chart->addAxis(parts_->y[0], Qt::AlignLeft);
  chart->addAxis(parts_->y[1], Qt::AlignRight);
  // Qt attaches an axis to a series only when both already belong to the chart, so the axes are
  // added first and each series before its attachAxis calls.
  for (int i = 0; i < 2; ++i) {
    chart->addSeries(parts_->lines[i]);
    parts_->lines[i]->attachAxis(parts_->x);
    parts_->lines[i]->attachAxis(parts_->y[i]);
    parts_->lines[i]->setPointsVisible(true);
    parts_->lines[i]->setMarkerSize(7);
  }
  for (QValueAxis* axis : parts_->y) axis->setLabelFormat(QStringLiteral("%g"));
  // The view owns the chart from here; the default chart it made is handed back, not freed.
  QChart* made = view->chart();
  view->setChart(chart);
  delete made;
  view->setRenderHint(QPainter::Antialiasing);
  // Gives the still empty chart its ranges, date format and tick count, so it can be shown before
  // any data arrives.
  SetLines({}, {}, false);
}

void HistoryChart::SetLook(const ChartLook& look) {
  QChart* chart = parts_->chart;
  chart->setBackgroundBrush(ToQColor(look.background));
  chart->setPlotAreaBackgroundBrush(ToQColor(look.plot));
  chart->setPlotAreaBackgroundVisible(true);
  chart->setTitleFont(ToQFont(look.title));
  chart->setTitleBrush(ToQColor(look.text));
  chart->legend()->setFont(ToQFont(look.labels));
  chart->legend()->setLabelColor(ToQColor(look.text));
  const QList<QAbstractAxis*> axes{parts_->x, parts_->y[0], parts_->y[1]};
  for (QAbstractAxis* axis : axes) {
    axis->setLabelsFont(ToQFont(look.labels));
    axis->setTitleFont(ToQFont(look.axisTitles));
    axis->setLabelsColor(ToQColor(look.text));
    axis->setTitleBrush(ToQColor(look.text));
    axis->setGridLineColor(ToQColor(look.grid));
    axis->setLinePenColor(ToQColor(look.text));
  }
  // Only the left axis draws horizontal grid lines; the two value scales differ, and a second set
  // would fall between the first.
  parts_->y[1]->setGridLineVisible(false);
  parts_->view->setBackgroundBrush(ToQColor(look.background));
}

void HistoryChart::SetTitle(const Text& title) { parts_->chart->setTitle(ToQString(title)); }
Text HistoryChart::Title() const { return FromQString(parts_->chart->title()); }

void HistoryChart::SetAxisTitles(const Text& x, const Text& left, const Text& right) {
  parts_->x->setTitleText(ToQString(x));
  parts_->y[0]->setTitleText(ToQString(left));
  parts_->y[1]->setTitleText(ToQString(right));
}

// Value axes are numbered from 1 here but from 0 in y, hence the axis - 1.
Text HistoryChart::AxisTitle(int axis) const {
  return FromQString(axis == 0 ? parts_->x->titleText() : parts_->y[axis - 1]->titleText());
}

void HistoryChart::SetLines(const ChartLine& left, const ChartLine& right, bool withTime) {
  const ChartLine* given[2] = {&left, &right};
  qint64 first = 0, last = 0;
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(given[i]->points.size()));
    // Each value range takes in 0 and 1 whatever the points are, so an empty or all-zero line
    // still gets a range with some height.
    double low = 0, high = 1;
    for (const DatedValue& p : given[i]->points) {
      // Skipped before the date is looked at, so a missing value at either end doesn't stretch the
      // date axis.
      if (std::isnan(p.value)) continue;
      qint64 x = LocalDateTime(p.when).toMSecsSinceEpoch();
      points.append(QPointF(static_cast<double>(x), p.value));
      low = std::min(low, p.value);
      high = std::max(high, p.value);
      // first and last run over both lines, since they share the date axis; any is false only
      // until the first kept point sets them.
      first = any ? std::min(first, x) : x;
      last = any ? std::max(last, x) : x;
      any = true;
    }
    QLineSeries* line = parts_->lines[i];
    line->setName(ToQString(given[i]->name));
    QPen pen(ToQColor(given[i]->color));
    pen.setWidthF(2);
    line->setPen(pen);
    line->setColor(ToQColor(given[i]->color));
    line->replace(points);  // one change, however many points
    // A twentieth of the height is left free above the highest point: values from 20 to 80 give 0
    // to 84, which applyNiceNumbers then widens to round ends.
    parts_->y[i]->setRange(low, high + (high - low) * 0.05);
    parts_->y[i]->applyNiceNumbers();
  }
  constexpr qint64 kHour = 3600LL * 1000, kDay = 24 * kHour;
  // With no points both ends become the present moment, and the branches below treat it like a
  // single point.
  if (!any) first = last = QDateTime::currentDateTime().toMSecsSinceEpoch();
  if (withTime) {
    // Within a day: an hour either side (half a day round a single point).
    qint64 pad = first == last ? 12 * kHour : kHour;
    parts_->x->setRange(QDateTime::fromMSecsSinceEpoch(first - pad),
                        QDateTime::fromMSecsSinceEpoch(last + pad));
    parts_->x->setFormat(QStringLiteral("MM/dd HH:mm"));
    parts_->x->setTickCount(5);
  } else {
    // A day either side, and while the days are few a tick a day, at the points' noon, so
    // that each point stands over its own date.
    qint64 days = (last - first + kDay / 2) / kDay + 2;
    parts_->x->setRange(QDateTime::fromMSecsSinceEpoch(first - kDay),
                        QDateTime::fromMSecsSinceEpoch(first - kDay + days * kDay));
    parts_->x->setFormat(QStringLiteral("MM/dd"));
    // Ticks include both ends, so 5 days need 6 ticks to stand one day apart. Beyond 10 days a
    // fixed 7 keeps the labels from crowding, and ticks may then fall between days.
    parts_->x->setTickCount(static_cast<int>(days <= 10 ? days + 1 : 7));
  }
}

Text HistoryChart::LineName(int line) const { return FromQString(parts_->lines[line]->name()); }
int HistoryChart::PointCount(int line) const {
  return static_cast<int>(parts_->lines[line]->count());
}
// i counts the points kept, not those given: after 3, NaN, 5, point 1 is the 5. It must be below
// PointCount(line).
double HistoryChart::PointX(int line, int i) const { return parts_->lines[line]->at(i).x(); }
double HistoryChart::PointY(int line, int i) const { return parts_->lines[line]->at(i).y(); }
bool HistoryChart::PointsMarked(int line) const { return parts_->lines[line]->pointsVisible(); }
bool HistoryChart::PointInView(int line, int i) const {
  const QPointF p = parts_->lines[line]->at(i);
  const QValueAxis* y = parts_->y[line];
  return parts_->x->min().toMSecsSinceEpoch() <= p.x() &&
         p.x() <= parts_->x->max().toMSecsSinceEpoch() && y->min() <= p.y() && p.y() <= y->max();
}
Text HistoryChart::DateFormat() const { return FromQString(parts_->x->format()); }
// Turned back in local time, matching LocalDateTime, so a point given as a bare day returns that
// same day.
std::string HistoryChart::PointDay(int line, int i) const {
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(PointX(line, i)))
      .toString(QStringLiteral("yyyy-MM-dd"))
      .toStdString();
}

}  // namespace tk
