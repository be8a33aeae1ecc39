/*
 * Feeds FormatPoemCsv a lookup from poem number and verse to text, first from invented tables and
 * then from the game's own UtaInit, and compares the returned bytes, line ends included.
 */
#include "records/poem_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/array.h"
#include "game/poems.h"

namespace {

TEST(FormatPoemCsv, OneLinePerPoemUpperCommaLower) {
  Array<Array<Text, 1, 2>, 1, 100> table;
  for (int n = 1; n <= 100; ++n) {
    table[n][1] = sj("上") + IntText(n) + sj("　");
    table[n][2] = sj("下") + IntText(n) + sj("　");
  }
  std::vector<std::pair<int, int>> asked;
  Text csv = FormatPoemCsv([&](int n, int v) -> const Text& {
    asked.emplace_back(n, v);
    return table[n][v];
  });

  Text expected;
  for (int n = 1; n <= 100; ++n) expected += table[n][1] + "," + table[n][2] + "\r\n";
  EXPECT_EQ(csv, expected);
  // 13 bytes: each verse is 2 + 1 + 2, as a full-width character takes two bytes after sj, plus
  // the comma and CR LF.
  EXPECT_EQ(csv.substr(0, 13), sj("上1　,下1　") + "\r\n");
  EXPECT_EQ(asked.size(), 200u);
  EXPECT_EQ(asked.front(), std::make_pair(1, 1));
  EXPECT_EQ(asked.back(), std::make_pair(100, 2));
}

TEST(FormatPoemCsv, WritesVersesAsTheyAre) {
  // Nothing is quoted or escaped, not even a quote mark a CSV reader would take apart.
  const Text odd = "a\"b";
  const Text empty;
  // Both branches name a Text outside the lambda, so the returned reference outlives the call.
  Text csv = FormatPoemCsv([&](int n, int v) -> const Text& { return n == 1 && v == 1 ? odd : empty; });
  EXPECT_EQ(csv.substr(0, 7), "a\"b,\r\n,");
  // The first line has 3 + 1 + 2 bytes, the other 99 just a comma and CR LF.
  EXPECT_EQ(csv.size(), 6u + 99u * 3u);
}

TEST(FormatPoemCsv, TheGamesPoemTable) {
  Text csv = FormatPoemCsv(UtaInit);
  std::vector<Text> lines;
  for (std::size_t at = 0; at < csv.size();) {
    std::size_t end = csv.find("\r\n", at);
    // Has to stop here: npos + 2 wraps to 1 and the loop would never end.
    ASSERT_NE(end, Text::npos) << "every line ends with CR LF";
    lines.push_back(csv.substr(at, end + 2 - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], sj("秋の田の　かり穂の庵の　苫をあらみ　,わが衣手は　露にぬれつつ　\r\n"));
  EXPECT_EQ(lines[99], sj("ももしきや　ふるき軒ばの　しのぶにも　,なほあまりある　昔なりけり　\r\n"));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 1) << "line " << i + 1;
}

}  // namespace
