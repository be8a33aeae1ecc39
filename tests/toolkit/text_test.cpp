// Shift-JIS text: conversion both ways, characters of a verse, byte-counted widths.
#include <gtest/gtest.h>

#include "toolkit/text.h"

TEST(Text, ConversionRoundTripsAndReplacesWhatCannotBeHeld) {
  struct {
    const char* utf8;
    const char* cp932;
  } table[] = {
      {"業平", "\x8b\xc6\x95\xbd"},
      {"秋の田の　", "\x8f\x48\x82\xcc\x93\x63\x82\xcc\x81\x40"},
      {"No name", "No name"},
      {"a😀b", "a?b"},       // no such character in code page 932
      {"é", "?"},
  };
  for (auto row : table) {
    // A failing row prints its UTF-8 input, since the table gives the rows no other name.
    EXPECT_EQ(sj(row.utf8), row.cp932) << row.utf8;
  }
  EXPECT_EQ(ToUtf8(sj("百人一首")), "百人一首");
  EXPECT_EQ(ToUtf8("\x82"), "\xEF\xBF\xBD") << "a cut character is shown, not dropped";
}

TEST(Text, FirstInvalidByte) {
  EXPECT_EQ(FirstInvalidCp932(sj("わが衣手は")), std::string_view::npos);
  // The two ASCII letters take offsets 0 and 1, so the lone lead byte is at 2.
  EXPECT_EQ(FirstInvalidCp932("ab\x82"), 2u) << "a lead byte at the end";
  EXPECT_EQ(FirstInvalidCp932("a\x80"), 1u);
  EXPECT_EQ(FirstInvalidCp932("\xff"), 0u);
}

TEST(Text, CharactersOfAVerseAndByteWidths) {
  Text verse = sj("花よりほかに　");
  EXPECT_EQ(Chr(verse, 0), sj("花"));
  // The verse has seven characters, so the full-width space at index 6 is the last one.
  EXPECT_EQ(Chr(verse, 6), sj("　"));
  EXPECT_EQ(Chr(verse, 7), "");
  EXPECT_EQ(Chr(verse, -1), "");
  // The width counts bytes: the name is two characters but four bytes, leaving 12 - 4 = 8 spaces.
  EXPECT_EQ(Fmt("%12s|", sj("業平").c_str()), "        " + sj("業平") + "|");
  EXPECT_EQ(Fmt("%3d", -10), "-10");
}
