/*
 * Checks ParseLabelFile from both sides, passing bytes in memory so no file is needed. Good input
 * must give its labels in order with errorLine 0. Bad input must give the number, text and reason
 * of the first bad line, and no labels.
 */
#include "records/audacity_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LabelFile, ReadsAudacitysLines) {
  // The BOM is a literal of its own because a hex escape would swallow the digit after it.
  LabelFile f = ParseLabelFile(
      "\xEF\xBB\xBF" "0.000000\t0.096000\tあ\r\n"
      "\\\t120.5\t3400.0\r\n"   // a spectral label's frequencies
      "\r\n"
      "0.096\t0.293\tき\n"
      "0.293000\t0.293000\n"    // a point label with no text
      "1.5\t2\tの の\n");
  ASSERT_EQ(f.errorLine, 0) << f.errorWhy;
  // Six lines give four labels: the frequency line and the blank one add none. ASSERT stops here,
  // before the indexing below.
  ASSERT_EQ(f.labels.size(), 4u);
  EXPECT_EQ(f.labels[0], (SoundLabel{0.0, 0.096, "あ"}));
  EXPECT_EQ(f.labels[1], (SoundLabel{0.096, 0.293, "き"}));
  EXPECT_EQ(f.labels[2], (SoundLabel{0.293, 0.293, ""}));
  EXPECT_EQ(f.labels[3], (SoundLabel{1.5, 2.0, "の の"}));
  EXPECT_TRUE(ParseLabelFile("").labels.empty());
  EXPECT_EQ(ParseLabelFile("").errorLine, 0);
}

TEST(LabelFile, TellsTheFirstBadLine) {
  struct Case {
    std::string bytes;
    // Counts from 1, blank lines included, so the NUL case gives 3.
    int line;
    std::string shown;
  } cases[] = {
      {"0.1\t0.2\ta\n0,5\t0,6\tb\n", 2, "0,5\t0,6\tb"},       // a decimal comma
      {"0.1 0.2 a\n", 1, "0.1 0.2 a"},                          // no tabs
      {"0.1\n", 1, "0.1"},
      {"-0.1\t0.2\ta\n", 1, "-0.1\t0.2\ta"},                   // negative
      {"0.3\t0.2\ta\n", 1, "0.3\t0.2\ta"},                     // ends before it starts
      {"0.5\t0.6\ta\n0.4\t0.7\tb\n", 2, "0.4\t0.7\tb"},       // goes back in time
      {"1e3\t2e3\ta\n", 1, "1e3\t2e3\ta"},
      {"nan\tinf\t\n", 1, "nan\tinf\t"},
      {"\t0.2\ta\n", 1, "\t0.2\ta"},
      {".\t.\ta\n", 1, ".\t.\ta"},
      {std::string("0.1\t0.2\ta\n\n0.3\t0.4\tb\x00x\n", 24), 3, std::string("0.3\t0.4\tb\x00x", 11)},
      {std::string(500, '9') + "\t1\n", 1, std::string(80, '9')},  // shown cut short
  };
  for (const Case& c : cases) {
    LabelFile f = ParseLabelFile(c.bytes);
    EXPECT_EQ(f.errorLine, c.line) << c.bytes;
    EXPECT_EQ(f.errorText, c.shown) << c.bytes;
    EXPECT_FALSE(f.errorWhy.empty()) << c.bytes;
    // Labels read before the bad line are dropped too, as in the decimal comma case.
    EXPECT_TRUE(f.labels.empty()) << c.bytes;
  }
}

}  // namespace
