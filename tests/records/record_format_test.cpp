/*
 * Checks the text form of the result table: FormatRecords turns slots 1 to 100 into 600 lines, and
 * ParseRecords reads such bytes back over a table that already holds values. Most tests format
 * FileTable, change some lines or line ends, parse the result over EarlierTable and compare the
 * table afterwards, so that a wrong value and a field touched by mistake both show. A bad number
 * line is expected to throw std::runtime_error with the lines before it already loaded, which
 * AfterLines models. The last test covers OneLineName, which cleans a name so that it takes up one
 * line of the file.
 */
#include "records/record_format.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/records/crlf_lines.h"

namespace {

// No such file has to exist: ParseRecords gets the bytes directly, and the tests look for this
// path in its error messages.
const std::string kFile = "Data/記録.dat";

// A table whose every stored field differs from slot to slot, so a value landing in the
// wrong slot or field shows.
SeisekiTable FileTable() {
  SeisekiTable t;
  for (int i = 1; i <= 100; ++i) {
    t[i].Name = sj("名前") + IntText(i);
    t[i].Point = 1000 + i;
    t[i].Hit = 2000 + i;
    t[i].Miss = 3000 + i;
    t[i].Spare = -i;
    // Day and minute repeat after 31 and 60 slots, so the pair stays unique over 100 slots: slot 1
    // gives 12/02 19:01 and slot 61 gives 12/31 19:01.
    t[i].DateText = Fmt("12/%02d 19:%02d", i % 31 + 1, i % 60);
  }
  return t;
}

// What the table held before loading: different from every value of the file.
SeisekiTable EarlierTable() {
  SeisekiTable t;
  // Slots 0, 101 and 102 are filled too, so a test can see whether loading touches slots that the
  // file does not hold.
  for (int i = 0; i <= 102; ++i) t[i] = {"old" + IntText(i), 7, 8, 9, 10, "old date"};
  return t;
}

// The table after reading `linesRead` lines of `file` over `before`, copied field by
// field in the file's line order.
SeisekiTable AfterLines(const SeisekiTable& before, const SeisekiTable& file, int linesRead) {
  SeisekiTable t = before;
  for (int line = 0; line < linesRead; ++line) {
    // Lines count from 0 here: with linesRead 9 the last line copied is 8, which is slot 2, case
    // 2, its Hit.
    int slot = line / 6 + 1;
    switch (line % 6) {
      case 0: t[slot].Name = file[slot].Name; break;
      case 1: t[slot].Point = file[slot].Point; break;
      case 2: t[slot].Hit = file[slot].Hit; break;
      case 3: t[slot].Miss = file[slot].Miss; break;
      case 4: t[slot].Spare = file[slot].Spare; break;
      case 5: t[slot].DateText = file[slot].DateText; break;
    }
  }
  return t;
}

TEST(FormatRecords, WritesSixCrLfLinesPerSlot) {
  SeisekiTable t;
  t[0].Name = "slot 0 is not stored";
  // The initializer order is Name, Hit, Miss, Point, Spare, DateText, while the file puts Point
  // before Hit: 18, 2, 52 here comes out as 52, 18, 2.
  t[1] = {sj("業平"), 18, 2, 52, 0, "12/15 19:07"};
  // Both ends of the int range must be written in full. The lowest is spelled as a subtraction
  // because 2147483648 does not fit an int.
  t[2] = {"x", -3, 0, -2147483647 - 1, 2147483647, ""};
  t[101].Name = "slot 101 is not stored";
  Text bytes = FormatRecords(t);

  std::string expectedStart = sj("業平") + "\r\n52\r\n18\r\n2\r\n0\r\n12/15 19:07\r\n" +
                              "x\r\n-2147483648\r\n-3\r\n0\r\n2147483647\r\n\r\n";
  ASSERT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  std::vector<std::string> lines = SplitCrLf(bytes);
  ASSERT_EQ(lines.size(), 600u);
  EXPECT_EQ(JoinCrLf(lines), bytes) << "every line ends with CR LF";
  const std::vector<std::string> unused = {"", "0", "0", "0", "0", ""};
  // Slot 3 covers lines[12] to lines[17]; a slot nobody filled still takes its six lines, or the
  // later slots would move up.
  for (int slot = 3; slot <= 100; ++slot)
    ASSERT_EQ(std::vector<std::string>(lines.begin() + (slot - 1) * 6, lines.begin() + slot * 6),
              unused)
        << "slot " << slot;
  EXPECT_EQ(bytes.find("stored"), std::string::npos);
}

TEST(ParseRecords, RoundTripsByteForByte) {
  SeisekiTable t = FileTable();
  t[1].Name = "";
  // The length is given because the string would otherwise end at the zero byte.
  t[2].Name = std::string("a\0b", 3);
  t[3].Name = std::string(300, 'N');
  t[4].Name = "trailing CR\r";  // stays: only the CR right before LF ends the line
  t[5].Name = sj("ｶﾀｶﾅ ・全角　空白");
  Text bytes = FormatRecords(t);

  // Loading over other values shows a field that parsing skips, which a fresh table could hide
  // behind its defaults.
  SeisekiTable loaded = EarlierTable();
  ParseRecords(bytes, loaded, kFile);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(loaded[i], t[i]) << "slot " << i;
  for (int i : {0, 101, 102}) EXPECT_EQ(loaded[i], EarlierTable()[i]) << "slot " << i;
  EXPECT_EQ(FormatRecords(loaded), bytes);
}

TEST(ParseRecords, AcceptsOtherLineEndsAndShortOrLongFiles) {
  const SeisekiTable file = FileTable();
  std::vector<std::string> lines = SplitCrLf(FormatRecords(file));
  SeisekiTable with599 = file;
  with599[100].DateText = "";

  std::string lfOnly;
  for (const auto& l : lines) lfOnly += l + "\n";
  std::string mixed;
  for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + (i % 2 ? "\n" : "\r\n");
  std::vector<std::string> extra = lines;
  extra.insert(extra.end(), {"601", "not a number", "\xFF\xFF"});
  std::string noLastEnd = JoinCrLf(lines);
  noLastEnd.resize(noLastEnd.size() - 2);

  struct Case {
    const char* what;
    std::string bytes;
    const SeisekiTable& expected;
  };
  const Case cases[] = {
      {"LF only", lfOnly, file},
      {"CR LF and LF mixed", mixed, file},
      {"lines after the 600th", JoinCrLf(extra), file},
      {"last line without its end", noLastEnd, file},
      {"file cut between CR and LF", noLastEnd + "\r", file},
      {"599 lines", JoinCrLf({lines.begin(), lines.end() - 1}), with599},
  };
  for (const Case& c : cases) {
    SeisekiTable t = EarlierTable();
    ParseRecords(c.bytes, t, kFile);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(t[i], c.expected[i]) << c.what << ", slot " << i;
  }
}

TEST(ParseRecords, ReadsNumbersWithSignAndLeadingZeros) {
  const std::pair<std::string, int> cases[] = {
      {"0", 0},           {"-0", 0},          {"+7", 7},
      {"007", 7},         {"-12", -12},       {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}};
  for (const auto& [text, value] : cases) {
    std::vector<std::string> lines = SplitCrLf(FormatRecords(FileTable()));
    // lines[1] is the second line of the file, the Point of slot 1.
    lines[1] = text;
    SeisekiTable t;
    ParseRecords(JoinCrLf(lines), t, kFile);
    EXPECT_EQ(t[1].Point, value) << text;
  }
}

TEST(ParseRecords, RejectsNumberLinesThatAreNotPlainIntegers) {
  // 2147483648 and -2147483649 lie one past the ends of int: they must be refused, neither wrapped
  // nor clamped.
  const std::string bad[] = {"",   " 5",  "5 ",  "\t5", "12a", "-",   "+",          "+-5",
                             "--5", "1.5", "0x10", "1e3", sj("２"), "2147483648", "-2147483649",
                             "99999999999999999999"};
  for (const std::string& text : bad) {
    std::vector<std::string> lines = SplitCrLf(FormatRecords(FileTable()));
    lines[9] = text;  // slot 2, Miss
    SeisekiTable t = EarlierTable();
    try {
      ParseRecords(JoinCrLf(lines), t, kFile);
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const std::runtime_error& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find(kFile), std::string::npos) << msg;
      EXPECT_NE(msg.find("10 行目"), std::string::npos) << msg;
      // An empty line has no text to quote; the test of broken files below checks the word the
      // message uses for it.
      if (!text.empty()) {
        EXPECT_NE(msg.find("「" + ToUtf8(text) + "」"), std::string::npos) << msg;
      }
    }
    // Nine good lines came before: slot 1 whole, then Name, Point and Hit of slot 2. Its Miss and
    // the slots after it keep their old values.
    EXPECT_EQ(t, AfterLines(EarlierTable(), FileTable(), 9)) << text;
  }
}

// The record file of `file` with line `lineNo` replaced by `text`.
std::string Broken(const SeisekiTable& file, int lineNo, const std::string& text) {
  std::vector<std::string> lines = SplitCrLf(FormatRecords(file));
  lines[lineNo - 1] = text;
  return JoinCrLf(lines);
}

// Each broken file leaves the slots before the bad line loaded, the slot being read with
// the fields before it, and everything after as it was.
TEST(ParseRecords, FailureLeavesTheTableReadUpToTheBadLine) {
  const SeisekiTable file = FileTable();
  const std::vector<std::string> good = SplitCrLf(FormatRecords(file));
  SeisekiTable withLongName = file;
  withLongName[6].Name = std::string(1 << 20, 'n');
  const SeisekiTable nothing;

  struct Case {
    const char* what;
    std::string bytes;
    int badLine;
    std::string inMessage;
    const SeisekiTable& source;
  };
  const Case cases[] = {
      {"empty file", "", 2, "空", nothing},
      {"first Point not a number", Broken(file, 2, "52pt"), 2, "「52pt」", file},
      {"empty Hit in slot 3", Broken(file, 15, ""), 15, "空", file},
      {"598 lines", JoinCrLf({good.begin(), good.end() - 2}), 599, "空", file},
      {"1 MB of digits", Broken(file, 38, std::string(1 << 20, '9')), 38, "1048576 バイト", file},
      {"bad number after a 1 MB name", Broken(withLongName, 32, "x"), 32, "「x」", withLongName},
      {"number with a byte that is not Shift-JIS", Broken(file, 3, "1\xFF"), 3, "「1\uFFFD」", file},
  };
  for (const Case& c : cases) {
    SeisekiTable t = EarlierTable();
    try {
      ParseRecords(c.bytes, t, kFile);
      ADD_FAILURE() << c.what << ": no error";
      continue;
    } catch (const std::runtime_error& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("「" + kFile + "」"), std::string::npos) << c.what << ": " << msg;
      EXPECT_NE(msg.find(" " + std::to_string(c.badLine) + " 行目"), std::string::npos)
          << c.what << ": " << msg;
      EXPECT_NE(msg.find(c.inMessage), std::string::npos) << c.what << ": " << msg;
      EXPECT_LT(msg.size(), 400u) << c.what << ": a long line is shortened in the message";
    }
    EXPECT_EQ(t, AfterLines(EarlierTable(), c.source, c.badLine - 1)) << c.what;
  }
}

// Names and dates written by another program may hold bytes that are not Shift-JIS; they
// load as they are and are saved back unchanged.
TEST(ParseRecords, KeepsNamesAndDatesThatAreNotShiftJis) {
  const std::string names[] = {"ab\x80z", "\xFF\xFE", "end on a lead byte \x82",
                               sj("業") + "\x81\x20" + sj("平"), "\xA0\xFD\x7F\x01"};
  // The date with a CR at its end is followed by CR LF in the file; just the last CR belongs to
  // the line end, even after a lead byte.
  const std::string dates[] = {"12/15\xFD", "\x85\x40", "", "\x82\r", "12/15 19:07"};
  std::vector<std::string> lines = SplitCrLf(FormatRecords(FileTable()));
  for (int k = 0; k < 5; ++k) {
    lines[k * 6] = names[k];
    lines[k * 6 + 5] = dates[k];
  }
  const std::string file = JoinCrLf(lines);

  SeisekiTable t = EarlierTable();
  ParseRecords(file, t, kFile);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t[k + 1].Name, names[k]) << "slot " << k + 1;
    EXPECT_EQ(t[k + 1].DateText, dates[k]) << "slot " << k + 1;
    // FileTable gives slot k + 1 the Point 1000 + k + 1; another number would mean a line was
    // swallowed or split.
    EXPECT_EQ(t[k + 1].Point, 1001 + k) << "the lines after it are read in step";
  }
  EXPECT_EQ(FormatRecords(t), file) << "saved again byte for byte";
  EXPECT_EQ(ToUtf8(t[1].Name), "ab\uFFFDz") << "shown with a replacement character";
}

TEST(ParseRecords, LoadsAVeryLongName) {
  std::vector<std::string> lines = SplitCrLf(FormatRecords(FileTable()));
  std::string longName;
  // 524288 characters of two bytes each make a name of 1 MB.
  for (int i = 0; i < 1 << 19; ++i) longName += sj("業");
  lines[6] = longName;
  SeisekiTable t;
  ParseRecords(JoinCrLf(lines), t, kFile);
  EXPECT_EQ(t[2].Name, longName);
  EXPECT_EQ(t[2].Point, 1002);
}

TEST(OneLineName, RemovesLineBreaksOnly) {
  EXPECT_EQ(OneLineName(sj("業\r\n平\n") + "\r"), sj("業平"));
  // 0x5C and 0x7C are common second bytes; they must stay.
  EXPECT_EQ(OneLineName(sj("表ソ能")), sj("表ソ能"));
  EXPECT_EQ(OneLineName(""), "");

  SeisekiTable t;
  // Left in, the LF would split the name over two lines, and "lines" would be read as the Point of
  // slot 1.
  t[1].Name = OneLineName("two\nlines");
  SeisekiTable loaded;
  ParseRecords(FormatRecords(t), loaded, kFile);
  EXPECT_EQ(loaded[1].Name, "twolines");
}

}  // namespace
