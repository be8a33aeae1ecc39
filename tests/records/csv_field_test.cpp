/*
 * Runs CsvField over a table: a comma, double quote, CR or LF gets the field quoted, inner quotes
 * doubled; the rest stay unchanged.
 */
#include "records/csv_field.h"

#include <gtest/gtest.h>

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* field;
    const char* written;
  } cases[] = {
      {"天智天皇", "天智天皇"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"'single'", "'single'"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}
