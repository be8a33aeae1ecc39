#include "toolkit/date_time.h"

#include <QDateTime>
#include <QLocale>

#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

Text Format(const QDate& date, const QTime& time) {
  QLocale locale = QLocale::system();
  QString s = locale.toString(date, QLocale::ShortFormat);
  if (time != QTime(0, 0, 0)) s += QLatin1Char(' ') + locale.toString(time, QLocale::LongFormat);
  return FromQString(s);
}

}  // namespace

Text DateTimeText(int year, int month, int day, int hour, int minute, int second) {
  return Format(QDate(year, month, day), QTime(hour, minute, second));
}

Text NowDateTimeText() {
  QDateTime now = QDateTime::currentDateTime();
  QTime t = now.time();
  return Format(now.date(), QTime(t.hour(), t.minute(), t.second()));
}

}  // namespace tk
