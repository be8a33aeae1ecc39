/*
 * Checks the text form of the settings: FormatSettings writes sixteen value lines and then the
 * name lines, and ParseSettings reads them over a set of start-up values. Unlike the record parser
 * it reports a bad line in its result: stoppedAt holds the line number, or 0 after a full load,
 * and error holds the message. Values read before the stop are kept and the rest stay as at
 * start-up, which AfterLines models. Most tests format Changed, replace or cut lines, and parse
 * the bytes over StartUp.
 */
#include "records/settings_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/records/crlf_lines.h"

namespace {

// Used as the name to quote in messages; the tests hand over the bytes themselves and open no
// file.
const std::string kFile = "Data/ﾊﾟﾗﾒｰﾀ.dat";

std::vector<Text> BuiltInNames() {
  return {sj("業平"), sj("小町"), sj("定家"), sj("西行"), sj("紫式部"), sj("清少納言")};
}

// The values of a first run, as start-up sets them.
SettingsValues StartUp() {
  // Fields not set here keep the defaults of the type. The first-run test below shows them in the
  // file, for example Tsuyosa 3, FontSize 12 and NameRows 10.
  SettingsValues v;
  v.FontName = sj("ＤＦ行書体");
  v.MusicFile = sj("/home/u/play/音源/こんぺいとう.rmi");
  v.NameA = sj("業平");
  v.NameB = sj("小町");
  return v;
}

// Values that differ from the start-up ones in every field.
SettingsValues Changed() {
  SettingsValues v;
  v.Keisiki = 4;
  v.Tsuyosa = 6;
  v.KanjiSign = -1;
  v.Taisen = 0;
  v.MusicSign = 1;
  v.ToriSign = 1;
  v.FontName = sj("ＤＦ勘亭流");
  v.FontSize = 20;
  v.PictFile = sj("/pictures/富士山.png");
  v.MusicFile = sj("/music/春.mid");
  v.GamenSize = 1;
  v.KeyMap = "dafwqlhjki";
  v.Spare15 = -7;
  v.NameA = sj("ｶﾀｶﾅ 名前");
  v.NameB = "";
  // Equal to the number of names below: a larger count would add empty lines on writing, and a
  // smaller one would cut names off.
  v.NameRows = 4;
  v.Names = {sj("一"), sj("二"), sj("三"), sj("四")};
  return v;
}

// The file of Changed with one line replaced. Lines count from 1, and there are twenty of them:
// sixteen values and four names.
std::string FileWithLine(int lineNo, const std::string& text) {
  std::vector<std::string> lines = SplitCrLf(FormatSettings(Changed()));
  lines[static_cast<std::size_t>(lineNo - 1)] = text;
  return JoinCrLf(lines);
}

// The start-up values with the first `lines` value lines taken from `file`.
SettingsValues AfterLines(const SettingsValues& file, int lines) {
  // Names are not copied for any count, since they come after the sixteen value lines. A test of a
  // full load has to compare with the whole file values instead.
  SettingsValues v = StartUp();
  if (lines >= 1) v.Keisiki = file.Keisiki;
  if (lines >= 2) v.Tsuyosa = file.Tsuyosa;
  if (lines >= 3) v.KanjiSign = file.KanjiSign;
  if (lines >= 4) v.Taisen = file.Taisen;
  if (lines >= 5) v.MusicSign = file.MusicSign;
  if (lines >= 6) v.ToriSign = file.ToriSign;
  if (lines >= 7) v.FontName = file.FontName;
  if (lines >= 8) v.FontSize = file.FontSize;
  if (lines >= 9) v.PictFile = file.PictFile;
  if (lines >= 10) v.MusicFile = file.MusicFile, v.MusicSign = 1;
  if (lines >= 11) v.GamenSize = file.GamenSize;
  if (lines >= 12) v.KeyMap = file.KeyMap;
  if (lines >= 13) v.Spare15 = file.Spare15;
  if (lines >= 14) v.NameA = file.NameA;
  if (lines >= 15) v.NameB = file.NameB;
  if (lines >= 16) v.NameRows = file.NameRows;
  return v;
}

TEST(FormatSettings, FirstRunWritesTheTwentySixLines) {
  SettingsValues v = StartUp();
  // The key text ends in a space and holds a backslash; both must reach the file unchanged,
  // without trimming or escaping.
  v.KeyMap = "]:\\[;czxs ";
  v.Names = BuiltInNames();
  // Sixteen value lines and NameRows 10 make 26: the six names are followed by four empty lines.
  const std::string expected = JoinCrLf({
      "1", "3", "1", "1", "1", "-1", sj("ＤＦ行書体"), "12", "",
      sj("/home/u/play/音源/こんぺいとう.rmi"), "3", "]:\\[;czxs ", "1", sj("業平"), sj("小町"),
      "10", sj("業平"), sj("小町"), sj("定家"), sj("西行"), sj("紫式部"), sj("清少納言"),
      "", "", "", ""});
  // Compared as UTF-8 first so that a difference prints as readable text; the byte comparison
  // after it is the exact one.
  EXPECT_EQ(ToUtf8(FormatSettings(v)), ToUtf8(expected));
  EXPECT_EQ(FormatSettings(v), expected);
}

TEST(FormatSettings, NameLinesFollowTheRowCount) {
  struct Case {
    int rows;
    std::vector<std::string> nameLines;
  };
  // With six names given, 3 rows cut the list, 7 rows add one empty line, and 0 or fewer write no
  // name line.
  const Case cases[] = {
      {3, {sj("業平"), sj("小町"), sj("定家")}},
      {0, {}},
      {-2, {}},
      {7, {sj("業平"), sj("小町"), sj("定家"), sj("西行"), sj("紫式部"), sj("清少納言"), ""}},
  };
  for (const Case& c : cases) {
    SettingsValues v = StartUp();
    v.Names = BuiltInNames();
    v.NameRows = c.rows;
    std::vector<std::string> lines = SplitCrLf(FormatSettings(v));
    ASSERT_EQ(lines.size(), 16 + c.nameLines.size()) << "rows " << c.rows;
    // The count itself is written as it stands, so -2 goes out as "-2"; bringing it into range is
    // left to reading.
    EXPECT_EQ(lines[15], IntText(c.rows));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.end()), c.nameLines);
  }
}

TEST(FormatSettings, LineBreaksInsideTextsAreLeftOut) {
  SettingsValues v = StartUp();
  v.PictFile = "a\r\nb";
  v.NameB = "x\ny";
  v.NameRows = 2;
  v.Names = {"n\n", "cr\r"};
  std::vector<std::string> lines = SplitCrLf(FormatSettings(v));
  // Sixteen values and two names: a line break that got through would raise this number and shift
  // the lines after it.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[8], "ab");
  EXPECT_EQ(lines[14], "xy");
  EXPECT_EQ(lines[16], "n");
  EXPECT_EQ(lines[17], "cr\r") << "a CR alone does not end a line";
  // The second name goes out as "cr" and CR, then CR LF. Reading takes off just the CR next to the
  // LF, so the name comes back with its own.
  EXPECT_EQ(ParseSettings(FormatSettings(v), StartUp(), kFile).values.Names,
            (std::vector<Text>{"n", "cr\r"}));
}

TEST(ParseSettings, RoundTripsEveryValue) {
  const SettingsValues v = Changed();
  SettingsRead r = ParseSettings(FormatSettings(v), StartUp(), kFile);
  EXPECT_EQ(r.stoppedAt, 0) << r.error;
  // Counts the value lines; the four names read after them are not included.
  EXPECT_EQ(r.linesRead, 16);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.values, v);
  EXPECT_EQ(FormatSettings(r.values), FormatSettings(v));
}

TEST(ParseSettings, AcceptsOtherLineEndsAndLongLines) {
  const std::vector<std::string> lines = SplitCrLf(FormatSettings(Changed()));
  std::string lfOnly, mixed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lfOnly += lines[i] + "\n";
    mixed += lines[i] + (i % 2 ? "\n" : "\r\n");
  }
  std::string noLastEnd = JoinCrLf(lines);
  noLastEnd.resize(noLastEnd.size() - 2);
  // 10 << 20 is 10485760 bytes, here on a text line, where length is no reason to stop.
  const Text tenMegabytes(10 << 20, 'p');
  SettingsValues longPict = Changed();
  longPict.PictFile = tenMegabytes;
  SettingsValues notShiftJis = Changed();
  notShiftJis.FontName = "ab\x80z";
  notShiftJis.KeyMap = "\xFD";
  // The name ends on a lead byte, right before the CR LF. A reader pairing bytes across the line
  // end would swallow the CR.
  notShiftJis.NameB = "ab\x82";
  notShiftJis.Names[1] = "\xFF\xFE";
  const std::string bytesKept = FormatSettings(notShiftJis);

  struct Case {
    const char* what;
    std::string bytes;
    SettingsValues expected;
  };
  const Case cases[] = {
      {"LF only", lfOnly, Changed()},
      {"CR LF and LF mixed", mixed, Changed()},
      {"last line without its end", noLastEnd, Changed()},
      {"cut between CR and LF", noLastEnd + "\r", Changed()},
      {"10 MB picture path", FileWithLine(9, tenMegabytes), longPict},
      {"lines after the names", JoinCrLf(lines) + "more\r\n\xFF\r\n", Changed()},
      {"bytes that are not Shift-JIS kept as they are", bytesKept, notShiftJis},
  };
  for (const Case& c : cases) {
    SettingsRead r = ParseSettings(c.bytes, StartUp(), kFile);
    EXPECT_EQ(r.stoppedAt, 0) << c.what << ": " << r.error;
    // Comparing inside EXPECT_TRUE keeps a failure from printing a value of 10 MB.
    EXPECT_TRUE(r.values == c.expected) << c.what;
  }
}

TEST(ParseSettings, BringsValuesIntoRange) {
  struct Case {
    int line;
    std::string text;
    // Points at the field the line fills, so one loop can check fields of different names.
    int SettingsValues::*field;
    int expected;
  };
  const Case cases[] = {
      {1, "0", &SettingsValues::Keisiki, 1},      {1, "5", &SettingsValues::Keisiki, 4},
      {1, "3", &SettingsValues::Keisiki, 3},      {2, "-4", &SettingsValues::Tsuyosa, 1},
      {2, "99", &SettingsValues::Tsuyosa, 6},     {2, "+2", &SettingsValues::Tsuyosa, 2},
      {3, "0", &SettingsValues::KanjiSign, 1},    {3, "-9", &SettingsValues::KanjiSign, -1},
      {4, "2", &SettingsValues::Taisen, 0},       {4, "1", &SettingsValues::Taisen, 1},
      {5, "-1", &SettingsValues::MusicSign, 1},   {5, "7", &SettingsValues::MusicSign, 1},
      {6, "5", &SettingsValues::ToriSign, 1},     {6, "-1", &SettingsValues::ToriSign, -1},
      {11, "0", &SettingsValues::GamenSize, 1},   {11, "4", &SettingsValues::GamenSize, 3},
      {11, "2", &SettingsValues::GamenSize, 2},   {16, "-3", &SettingsValues::NameRows, 0},
      {16, "2147483647", &SettingsValues::NameRows, kMaxNameRows},
      {8, "-0", &SettingsValues::FontSize, 0},    {13, "-2147483648", &SettingsValues::Spare15, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SettingsRead r = ParseSettings(FileWithLine(c.line, c.text), StartUp(), kFile);
    EXPECT_EQ(r.stoppedAt, 0) << r.error;
    EXPECT_EQ(r.values.*c.field, c.expected) << "line " << c.line << " \"" << c.text << "\"";
  }
}

TEST(ParseSettings, MusicIsOnOnceTheMusicFileIsRead) {
  // Off in the file and read as on; a load that stops before line 10 keeps it off.
  SettingsValues off = Changed();
  off.MusicSign = -1;
  std::vector<std::string> lines = SplitCrLf(FormatSettings(off));
  EXPECT_EQ(ParseSettings(JoinCrLf(lines), StartUp(), kFile).values.MusicSign, 1);
  lines[7] = "x";
  SettingsRead stopped = ParseSettings(JoinCrLf(lines), StartUp(), kFile);
  EXPECT_EQ(stopped.stoppedAt, 8);
  EXPECT_EQ(stopped.values.MusicSign, -1);
}

TEST(ParseSettings, StopsAtALineThatIsNotAnInteger) {
  const std::string notIntegers[] = {"", " 5", "5 ", "12a", "-", "+-5", "1.5", "0x10", sj("２"),
                                     "2147483648", "-2147483649"};
  for (int line : {1, 2, 3, 4, 5, 6, 8, 11, 13, 16}) {
    for (const std::string& text : notIntegers) {
      SettingsRead r = ParseSettings(FileWithLine(line, text), StartUp(), kFile);
      ASSERT_EQ(r.stoppedAt, line) << "\"" << text << "\"";
      EXPECT_EQ(r.linesRead, line - 1);
      EXPECT_NE(r.error.find("「" + kFile + "」"), std::string::npos) << r.error;
      EXPECT_NE(r.error.find(" " + std::to_string(line) + " 行目"), std::string::npos) << r.error;
      if (!text.empty()) {
        EXPECT_NE(r.error.find("「" + ToUtf8(text) + "」"), std::string::npos) << r.error;
      }
      EXPECT_TRUE(r.values == AfterLines(Changed(), line - 1)) << "line " << line << " \"" << text << "\"";
      EXPECT_TRUE(r.values.Names.empty()) << "the names are not read";
    }
  }
}

TEST(ParseSettings, ShortFilesAndHugeNumbers) {
  const std::vector<std::string> lines = SplitCrLf(FormatSettings(Changed()));
  SettingsValues after16 = Changed();
  after16.Names.clear();

  struct Case {
    const char* what;
    std::string bytes;
    int stoppedAt;
    std::string inMessage;
  };
  const Case cases[] = {
      {"empty file", "", 1, "空"},
      {"15 lines", JoinCrLf({lines.begin(), lines.begin() + 15}), 16, "空"},
      {"9 lines: the missing music path reads empty", JoinCrLf({lines.begin(), lines.begin() + 9}),
       11, "空"},
      {"10 MB of digits", FileWithLine(13, std::string(10 << 20, '9')), 13, "10485760 バイト"},
  };
  for (const Case& c : cases) {
    SettingsRead r = ParseSettings(c.bytes, StartUp(), kFile);
    ASSERT_EQ(r.stoppedAt, c.stoppedAt) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.inMessage), std::string::npos) << c.what << ": " << r.error;
    EXPECT_LT(r.error.size(), 400u) << c.what << ": a long line is shortened in the message";
    SettingsValues expected = AfterLines(Changed(), c.stoppedAt - 1);
    if (c.stoppedAt == 11) expected.MusicFile = "";  // line 10 was missing, so read empty
    EXPECT_TRUE(r.values == expected) << c.what;
  }

  SettingsRead r = ParseSettings(JoinCrLf({lines.begin(), lines.begin() + 16}), StartUp(), kFile);
  EXPECT_EQ(r.stoppedAt, 0) << "a file that ends after line 16 loads: " << r.error;
  EXPECT_TRUE(r.values == after16);
}

TEST(ParseSettings, ReadsAtMostTheRowCountOfNames) {
  // Keeps the first 15 lines of a good file and puts its own row count and name lines after them,
  // so the count need not match the names.
  auto file = [](const std::string& rows, const std::vector<std::string>& names) {
    std::vector<std::string> lines = SplitCrLf(FormatSettings(Changed()));
    lines.resize(15);
    lines.push_back(rows);
    lines.insert(lines.end(), names.begin(), names.end());
    return JoinCrLf(lines);
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Text> names;
  };
  // An empty name line is dropped, not kept as an empty name, so five lines can give three names.
  // A negative count is read as 0.
  const Case cases[] = {
      {"three of six", file("3", {"a", "b", "c", "d", "e", "f"}), {"a", "b", "c"}},
      {"empty lines left out", file("5", {"a", "", "\x80", "b", ""}), {"a", "\x80", "b"}},
      {"file ends before the count", file("10", {"a", "b"}), {"a", "b"}},
      {"count 0", file("0", {"a"}), {}},
      {"negative count", file("-1", {"a"}), {}},
  };
  for (const Case& c : cases) {
    SettingsRead r = ParseSettings(c.bytes, StartUp(), kFile);
    EXPECT_EQ(r.stoppedAt, 0) << c.what << ": " << r.error;
    EXPECT_EQ(r.values.Names, c.names) << c.what;
  }
}

}  // namespace
