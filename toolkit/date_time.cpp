#include "toolkit/date_time.h"

#include <QDateTime>
#include <QLocale>

#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// The locale's long time form without its time-zone part: the hours, minutes and seconds a
// desktop shows as the long time, not "19:07:33 UTC".
QString LongTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || c != QLatin1Char('t')) kept += c;
  }
  return kept.simplified();
}

Text Format(const QDate& date, const QTime& time) {
  QLocale locale = QLocale::system();
  QString s = locale.toString(date, QLocale::ShortFormat);
  if (time != QTime(0, 0, 0)) s += QLatin1Char(' ') + locale.toString(time, LongTimeFormat(locale));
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
