// The date line of printed lists: the user's short date, a blank and the long time.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/date_time.h"

TEST(DateTimeText, TimeFollowsTheDateAndIsLeftOutAtMidnight) {
  const std::string date = ToUtf8(tk::DateTimeText(1999, 12, 15, 0, 0, 0));
  const std::string full = ToUtf8(tk::DateTimeText(1999, 12, 15, 19, 7, 33));
  ASSERT_FALSE(date.empty());
  EXPECT_NE(date.find("15"), std::string::npos) << date;
  ASSERT_EQ(full.substr(0, date.size() + 1), date + " ") << full;
  const std::string time = full.substr(date.size() + 1);
  // "19:07:33", or "7:07:33 PM" where the user's form counts twelve hours.
  for (const char* part : {"7", "07", "33"}) EXPECT_NE(time.find(part), std::string::npos) << time;
  for (const char* zone : {"UTC", "GMT", "+"})
    EXPECT_EQ(time.find(zone), std::string::npos) << "no time zone: " << time;
  EXPECT_NE(time.back(), ' ');
  // One second past midnight is a time of its own.
  EXPECT_NE(ToUtf8(tk::DateTimeText(1999, 12, 15, 0, 0, 1)), date);
}
