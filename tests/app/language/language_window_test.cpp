// The interface's language: the menu that chooses it, the study record that keeps the
// choice, and the toolkit's and Qt's own texts in the language installed before the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/language/language_menu.h"
#include "app/main.h"
#include "app/options/control_panel.h"
#include "app/stats/stats_window.h"
#include "app/stats/study.h"
#include "records/study_record.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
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
  // The language as the program picks it at start-up, from the record opened read-only.
  Language ChosenAtStart() const {
    StudyRecord kept(RecordPath(), nullptr, StudyRecord::Access::ReadOnly);
    return ChosenLanguage(kept);
  }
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
  EXPECT_EQ(ChosenAtStart(), Language::English);

  // Choosing what is in use already says nothing.
  tk::ShownBoxes().clear();
  z.language.EnglishItem->Trigger();
  EXPECT_TRUE(tk::ShownBoxes().empty());

  z.language.JapaneseItem->Trigger();
  EXPECT_EQ(tk::LanguageInUse(), Language::Japanese);
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].title, "情報");
  EXPECT_EQ(tk::ShownBoxes()[0].text, "画面の言語は、次に起動したときから変わります。");
  EXPECT_EQ(ChosenAtStart(), Language::Japanese);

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
  EXPECT_EQ(ChosenAtStart(), DesktopLanguage(LocaleOfThisProcess()));
  std::ofstream(RecordPath(), std::ios::binary) << "no database";
  EXPECT_EQ(ChosenAtStart(), DesktopLanguage(LocaleOfThisProcess()));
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

// The game started on an English and on a Japanese desktop: the menus, the side panel, the
// score strip, the results screen, the registration, range and control panels, the
// instructions' captions and the statistics window speak the desktop's language, and every
// English radio caption is whole beside its indicator.
TEST_F(LanguageTest, ThePanelsCaptionsFollowTheDesktop) {
  const char* was = std::getenv("LC_ALL");
  const std::string saved = was != nullptr ? was : "";
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English desktop" : "Japanese desktop");
    ::setenv("LC_ALL", english ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
    game.reset();
    tk::UseLanguage(ChosenAtStart());  // as the program starts
    TZashiki& z = Start();
    auto pick = [english](const char* ja, const char* en) {
      return std::string(english ? en : ja);
    };

    using Lines = std::vector<std::string>;
    const Lines menus =
        english ? Lines{"Screen", "Form", "Match", "Options", "Controls", "Music", "Help"}
                : Lines{"画面", "形式", "対戦", "ｵﾌﾟｼｮﾝ", "操作", "音楽", "ﾍﾙﾌﾟ"};
    EXPECT_EQ(U8s(z.menus.MainMenu->MenuCaptions()), menus);
    const Lines forms =
        english ? Lines{"Upper verse → lower verse", "Lower verse → upper verse",
                        "Kimariji (upper verse)",    "Kimariji (lower verse)",
                        "Learning mode on/off",      "Range of poems"}
                : Lines{"上の句→下の句",      "下の句→上の句",          "決まり字（上の句）",
                        "決まり字（下の句）", "学習モードＯＮ／ＯＦＦ", "歌の範囲"};
    const Lines entries = U8s(z.menus.N2->EntryCaptions());
    ASSERT_GE(entries.size(), forms.size());
    EXPECT_EQ(Lines(entries.begin(), entries.begin() + forms.size()), forms);
    const struct {
      std::string shown, expected;
    } texts[] = {
        {U8(z.menus.N1->EntryCaptions().front()), pick("画面の大きさ", "Screen size")},
        {U8(z.menus.Exit2->Caption()), pick("終了", "Exit")},
        {U8(z.menus.N19->Caption()), pick("人間相手", "Two players")},
        {U8(z.menus.Font1->Caption()), pick("フォント ", "Font")},
        {U8(z.menus.N24->Caption()), pick("ＯＮ／ＯＦＦ", "On/off")},
        {U8(z.menus.N11->Caption()), pick("説明", "Instructions")},
        {U8(z.menus.NewGameItem->Caption()), pick("新歌会", "New game")},
        {U8(z.menus.StartItem->Caption()), pick("開始", "Start")},
        {U8(z.side.SText4->Caption()), pick("歌番号", "Poem")},
        {U8(z.side.BtnStart->Caption()), pick("開　始", "Start")},
        {U8(z.side.BtnAns->Caption()), pick("正歌", "Ans.")},
        {U8(z.side.BtnPrn->Caption()), pick("印刷", "Print")},
        {U8(z.side.BtnHuda->Caption()), pick("新歌会", "New game")},
        {U8(z.side.BtnExit->Caption()), pick("終了", "Exit")},
        {U8(z.side.SBtext->Caption()), pick("保存", "Save")},
        {U8(z.strip.StaticText2->Caption()), pick("時間", "Time")},
        {U8(z.strip.STextOut->Caption()), pick("召上", "CPU")},
        {U8(z.resultsScreen.StaticTextR->Caption()), pick("成績の記録 ", "Results ")},
        {U8(z.resultsScreen.BtnReturn->Caption()), pick("済み", "Done")},
        {U8(z.resultsScreen.BtnSave->Caption()), pick("保存", "Save")},
        {U8(z.resultsScreen.StaticTextName->Caption()), pick("あなたの名前", "Your name")},
        {U8(z.resultsScreen.StaticText21->Caption()), pick("今回の得点　", "Points　")},
        {U8(z.resultsScreen.StaticTextOder->Caption()), pick("現在の順位", "Place")},
        {U8(z.registration.STextEnt->Caption()), pick("対戦者の登録", "The players")},
        {U8(z.registration.BtnEntA->Caption()), pick("追加", "Add")},
        {U8(z.registration.BtnEraseB->Caption()), pick("消去", "Erase")},
        {U8(z.instructions.StaticText15->Caption()), pick("決定", "Take")},
        {tk::test::ScreenReaderName(z.strip.SpeedButton1), pick("ストップウォッチ", "Stopwatch")},
        {tk::test::ScreenReaderName(z.strip.LabelTC),
         pick("コンピュータの点数", "Points of the computer")},
        {tk::test::ScreenReaderName(z.resultsScreen.EditN),
         pick("成績に残す名前", "Name kept with the result")},
    };
    for (const auto& t : texts) EXPECT_EQ(t.shown, t.expected);

    // The statistics window, made when first asked for.
    z.study.StatsItem->Trigger();
    TStatsWindow* stats = z.study.StatsWindow;
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(U8(stats->Caption()), pick("成績表", "Statistics"));
    EXPECT_EQ(U8(stats->PlayerLabel->Caption()), pick("名前", "Name"));
    EXPECT_EQ(U8(stats->CloseButton->Caption()), pick("閉じる", "Close"));
    EXPECT_EQ(tk::test::ScreenReaderName(stats->PairsTable),
              pick("取り違えた歌の一覧", "List of poems mistaken for each other"));
    stats->Close();

    // The results screen's place and the erasing question, made when they are shown.
    z.resultsScreen.SBtnResClick(nullptr);
    EXPECT_EQ(U8(z.resultsScreen.LabelOder->Caption()), pick("第 1 位", "No. 1"));
    tk::ShownBoxes().clear();
    z.resultsScreen.SBtnGomiClick(nullptr);
    ASSERT_EQ(tk::ShownBoxes().size(), 1u);
    EXPECT_EQ(tk::ShownBoxes()[0].title, pick("確認", "Confirm"));
    EXPECT_EQ(tk::ShownBoxes()[0].text,
              pick("えっ！本当に過去の記録を全部消すのですか！？",
                   "What! Do you really want to erase every past result?!"));

    z.menus.N3->Trigger();   // the control panel
    z.menus.N18->Trigger();  // the range panel
    tk::test::PaintPending();
    for (tk::RadioGroup* group : {z.Cpanel->RGrpFight, z.Cpanel->RGrpsize, z.range.RGOfSet,
                                  z.range.RGSquiz, z.range.RGyomi})
      for (int i = 0; i < group->Count(); ++i)
        EXPECT_LE(tk::test::CaptionOverflow(group, i), 0) << "item " << i << " is cut";
  }
  if (was != nullptr)
    ::setenv("LC_ALL", saved.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
}

// A taken card's mark: two characters, one over the other, in Japanese; in English one word
// that stands inside the card, at the smallest size too.
TEST_F(LanguageTest, ATakenCardsMarkSpeaksTheLanguage) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    tk::UseLanguage(english ? Language::English : Language::Japanese);
    game.reset();
    TZashiki& z = Start();
    FirstTick();
    z.options.GamenSize = 1;  // 梅, the narrowest cards
    z.side.BtnHudaClick(nullptr);
    tk::Canvas& board = z.board.IG->GetCanvas();
    board.Calls().clear();
    board.SetRecording(true);
    z.matchScreen.MarkTaken(1, true);
    z.matchScreen.MarkTaken(3, false);
    board.SetRecording(false);
    std::vector<std::string> texts;
    for (const tk::DrawCall& c : board.Calls())
      if (c.kind == tk::DrawCall::Text) texts.push_back(U8(c.text));
    EXPECT_EQ(texts, english ? (std::vector<std::string>{"CPU", "Got"})
                             : (std::vector<std::string>{"召", "上", "正", "解"}));
    if (!english) continue;
    // The computer's red word stays on its card: none of it on the card beside.
    int red = 0, past = 0;
    for (int y = 0; y < z.board.CellH; ++y)
      for (int x = 0; x < 2 * z.board.CellW; ++x)
        if (board.Pixel(x, y) == tk::clRed) ++(x < z.board.CellW ? red : past);
    EXPECT_GT(red, 50) << "the word is drawn";
    EXPECT_EQ(past, 0) << "the word runs onto the next card";
  }
}
