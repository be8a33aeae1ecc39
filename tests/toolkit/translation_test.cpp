// Filling a translated text's places, and the source text while nothing translates.
#include "toolkit/translation.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslationTest, PlacesAreFilledWhereverTheTextPutsThem) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* filled;
  } cases[] = {
      {"ファイル「%1」がありません。", {"a.dat"}, "ファイル「a.dat」がありません。"},
      {"Line %2 of \"%1\"", {"a.dat", "7"}, "Line 7 of \"a.dat\""},  // the order changed
      {"%1%1", {"x"}, "xx"},
      {"100% sure, %1", {"ok"}, "100% sure, ok"},   // a % before no number stays
      {"%3 stays", {"a", "b"}, "%3 stays"},         // a number with no argument stays
      {"%0 and %", {"a"}, "%0 and %"},
      {"%1", {"%2"}, "%2"},                         // an argument is not filled again
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillIn(c.text, c.args), c.filled) << c.text;
}

TEST(TranslationTest, WithoutTheToolkitsTranslationATextIsItsSource) {
  EXPECT_EQ(Tr("Dialogs", "エラー"), "エラー");
  EXPECT_EQ(TrNoop("Records", "得点"), std::string("得点"));
}

}  // namespace
