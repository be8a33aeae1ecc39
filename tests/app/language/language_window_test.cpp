// The interface's language: the menu that chooses it, the study record that keeps the
// choice, and the toolkit's and Qt's own texts in the language installed before the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/language/language_menu.h"
#include "records/study_record.h"
#include "tests/app/game_fixture.h"
#include "toolkit/menu.h"
#include "toolkit/translator.h"

namespace {

std::vector<std::string> U8s(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(U8(t));
  return out;
}

class LanguageTest : public GameTest {
 protected:
  void TearDown() override {
    tk::UseLanguage(Language::Japanese);  // as every other test expects
    GameTest::TearDown();
  }
  std::string RecordPath() const { return (Folder() / "Data" / "学習記録.db").string(); }
  std::vector<bool> Checks(TZashiki& z) {
    return {z.language.JapaneseItem->Checked(), z.language.EnglishItem->Checked(),
            z.language.DesktopItem->Checked()};
  }
  // A settings file whose second line (the strength) is no number.
  void WriteBadSettings() {
    std::ofstream(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat", std::ios::binary) << "1\r\nx3\r\n";
  }
  std::string Errors() const {
    std::string all;
    for (const auto& b : tk::ShownBoxes())
      if (b.kind == tk::BoxKind::Error) all += b.title + ": " + b.text + "\n";
    return all;
  }
};

}  // namespace

TEST_F(LanguageTest, TheMenuComesLastInHelpAndChoosingKeepsTheChoiceInTheRecord) {
  TZashiki& z = Start();
  EXPECT_EQ(U8s(z.menus.N26->EntryCaptions()),
            (std::vector<std::string>{"説明", "-", "Language / 言語"}));
  EXPECT_EQ(U8s(z.language.LanguageItem->EntryCaptions()),
            (std::vector<std::string>{"日本語", "English", "デスクトップに合わせる"}));
  EXPECT_EQ(Checks(z), (std::vector<bool>{false, false, true})) << "the desktop's at first";

  tk::ShownBoxes().clear();
  z.language.EnglishItem->Trigger();
  EXPECT_EQ(Checks(z), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(tk::LanguageInUse(), Language::English) << "boxes from now on speak it";
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].title, "Information");
  EXPECT_EQ(tk::ShownBoxes()[0].text,
            "The window changes to the new language when the game next starts.");
  // Kept in the options table, whatever the desktop says.
  EXPECT_EQ(StudyRecord(RecordPath(), nullptr, StudyRecord::Access::ReadOnly).LanguageChoice(),
            static_cast<int>(LanguageChoice::English));
  EXPECT_EQ(ChosenLanguage(Folder().string()), Language::English);

  // Choosing what is in use already says nothing.
  tk::ShownBoxes().clear();
  z.language.EnglishItem->Trigger();
  EXPECT_TRUE(tk::ShownBoxes().empty());

  z.language.JapaneseItem->Trigger();
  EXPECT_EQ(tk::LanguageInUse(), Language::Japanese);
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].title, "情報");
  EXPECT_EQ(tk::ShownBoxes()[0].text, "画面の言語は、次に起動したときから変わります。");
  EXPECT_EQ(ChosenLanguage(Folder().string()), Language::Japanese);

  // A window built again reads the choice back and checks it.
  game.reset();
  TZashiki& again = Start();
  EXPECT_EQ(Checks(again), (std::vector<bool>{true, false, false}));
  again.language.DesktopItem->Trigger();
  EXPECT_EQ(StudyRecord(RecordPath(), nullptr, StudyRecord::Access::ReadOnly).LanguageChoice(),
            static_cast<int>(LanguageChoice::Desktop));
}

// A choice is kept also when the language in use speaks it already: 日本語 chosen on a
// Japanese desktop stays Japanese when the desktop turns English, and the desktop's chosen
// after it follows the desktop again.
TEST_F(LanguageTest, AChoiceIsKeptWhenTheLanguageInUseSpeaksItAlready) {
  const char* was = std::getenv("LC_ALL");
  const std::string saved = was != nullptr ? was : "";
  const struct {
    const char* locale;
    Language language;
    LanguageChoice choice;
  } desktops[] = {{"ja_JP.UTF-8", Language::Japanese, LanguageChoice::Japanese},
                  {"en_US.UTF-8", Language::English, LanguageChoice::English}};
  for (const auto& d : desktops) {
    SCOPED_TRACE(d.locale);
    ::setenv("LC_ALL", d.locale, 1);
    tk::UseLanguage(d.language);
    game.reset();
    TZashiki& z = Start();
    tk::ShownBoxes().clear();
    tk::MenuItem* same =
        d.language == Language::Japanese ? z.language.JapaneseItem : z.language.EnglishItem;
    same->Trigger();
    EXPECT_EQ(StudyRecord(RecordPath(), nullptr, StudyRecord::Access::ReadOnly).LanguageChoice(),
              static_cast<int>(d.choice));
    z.language.DesktopItem->Trigger();
    EXPECT_EQ(StudyRecord(RecordPath(), nullptr, StudyRecord::Access::ReadOnly).LanguageChoice(),
              static_cast<int>(LanguageChoice::Desktop));
    EXPECT_EQ(Checks(z), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(tk::ShownBoxes().empty()) << "the language in use stays";
  }
  if (was != nullptr)
    ::setenv("LC_ALL", saved.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

// Without a record, or with one that cannot be read, the desktop decides; the window, not
// the early look, tells the trouble.
TEST_F(LanguageTest, WithoutAKeptChoiceTheDesktopDecides) {
  EXPECT_EQ(ChosenLanguage(Folder().string()), DesktopLanguage(LocaleOfThisProcess()));
  std::ofstream(RecordPath(), std::ios::binary) << "no database";
  EXPECT_EQ(ChosenLanguage(Folder().string()), DesktopLanguage(LocaleOfThisProcess()));
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

// The same broken settings file, told in the language installed before the window; the
// names of the window's own menus stay as they are until their texts are translated too.
TEST_F(LanguageTest, TheToolkitsAndTheRecordsTextsSpeakTheInstalledLanguage) {
  WriteBadSettings();
  {
    Start();
    ASSERT_EQ(tk::ShownBoxes().size(), 1u);
    EXPECT_NE(Errors().find("エラー: 設定ファイル「"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("」の 2 行目 (コンピュータの強さ) 「x3」 は整数ではありません。"),
              std::string::npos)
        << Errors();
    const auto edit = tk::test::EditMenuEntries(game->resultsScreen.EditN);
    ASSERT_FALSE(edit.empty());
    EXPECT_NE(edit.front().find("元に戻す"), std::string::npos) << edit.front();
    game.reset();
  }
  tk::UseLanguage(Language::English);
  tk::ShownBoxes().clear();
  Start();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_NE(Errors().find("Error: Settings file \""), std::string::npos) << Errors();
  EXPECT_NE(
      Errors().find("ﾊﾟﾗﾒｰﾀ.dat\", line 2 (computer strength): \"x3\" is not a whole number."),
      std::string::npos)
      << Errors();
  const auto edit = tk::test::EditMenuEntries(game->resultsScreen.EditN);
  ASSERT_FALSE(edit.empty());
  EXPECT_EQ(edit.front().rfind("&Undo", 0), 0u) << "Qt's own texts: " << edit.front();
  EXPECT_EQ(U8s(game->language.LanguageItem->EntryCaptions()),
            (std::vector<std::string>{"日本語", "English", "Same as the desktop"}));
}
