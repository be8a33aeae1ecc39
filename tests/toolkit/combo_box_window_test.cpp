// The editable sorted combo box of the name lists, and the editable memo of the
// instructions: what the program and the player change in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/testing.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/text_memo.h"

namespace {

struct Window : tk::Form {
  Window() { SetClientSize(300, 200); }
  ~Window() override { ReleaseOwned(); }
};

std::vector<std::string> Utf8(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(ToUtf8(t));
  return out;
}

}  // namespace

TEST(SortsBefore, ByShiftJisBytesWithLettersOfEitherCaseTogether) {
  struct Case {
    const char* a;
    const char* b;
    bool before;
  } cases[] = {
      {"abc", "abd", true}, {"ABC", "abd", true}, {"abd", "ABC", false}, {"Abc", "abc", false},
      {"ab", "abc", true},  {"abc", "ab", false}, {"", "a", true},       {"a", "", false},
      {"Z", "あ", true},    {"業平", "貫之", false}, {"貫之", "業平", true},
      {"ｱ", "あ", false},   // half-width katakana (one byte, A1..DF) after the lead bytes 81..9F
  };
  for (const Case& c : cases)
    EXPECT_EQ(tk::SortsBefore(sj(c.a), sj(c.b)), c.before) << c.a << " / " << c.b;
}

TEST(ComboBox, AddsAtTheSortedPlaceKeepsDoublesAndNeverTouchesTheEditText) {
  Window w;
  auto* box = w.Own<tk::ComboBox>(&w);
  box->SetText(sj("入力中"));
  for (const char* name : {"b", "A", "c", "a", "B"}) box->AddItem(sj(name));
  EXPECT_EQ(Utf8(box->Items()), (std::vector<std::string>{"A", "a", "b", "B", "c"}))
      << "equal names keep their order of adding";
  box->DeleteItem(0);
  EXPECT_EQ(Utf8(box->Items()), (std::vector<std::string>{"a", "b", "B", "c"}));
  EXPECT_EQ(ToUtf8(box->GetText()), "入力中");
}

TEST(ComboBox, TheUsersTypingChangesOnlyTheEditText) {
  Window w;
  auto* box = w.Own<tk::ComboBox>(&w);
  box->SetBounds(10, 10, 150, 24);
  box->AddItem(sj("業平"));
  box->SetText("");
  tk::test::ShowActive(&w);
  box->SetFocus();
  tk::test::Type(box, "ab\r");  // Enter does not add the name to the list
  EXPECT_EQ(box->GetText(), "ab");
  EXPECT_EQ(Utf8(box->Items()), (std::vector<std::string>{"業平"}));
}

TEST(TextMemo, ItsLinesFollowThePlayersEdits) {
  Window w;
  auto* memo = w.Own<tk::TextMemo>(&w);
  memo->SetBounds(10, 10, 200, 150);
  memo->SetLines({sj("一行目"), "", " "});
  EXPECT_EQ(memo->Count(), 3);
  tk::test::ShowActive(&w);
  memo->SetFocus();
  tk::test::Type(memo, "x");  // typed at the start of the text
  EXPECT_EQ(Utf8(memo->Lines()), (std::vector<std::string>{"x一行目", "", " "}));
}
