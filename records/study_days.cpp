// The study record's clock and its day numbers: what "today" is for the review plan and
// the period filters, and the dates of the stored rows.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "records/study_record.h"

int DayNumber(int year, int month, int day) {
  using namespace std::chrono;
  return static_cast<int>(
      sys_days(year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))))
          .time_since_epoch()
          .count());
}

int DayOfText(const std::string& iso) {
  int y = 0, m = 0, d = 0;
  if (iso.size() < 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return 0;
  return DayNumber(y, m, d);
}

std::string DayText(int day) {
  using namespace std::chrono;
  year_month_day ymd{sys_days(days(day))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

namespace {

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::string StudyRecord::Now() const {
  std::tm t = LocalTime(clock_ ? clock_() : std::time(nullptr));
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

int StudyRecord::Today() const { return DayOfText(Now()); }
