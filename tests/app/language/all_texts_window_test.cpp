// Every text of every window, read as a player sees it, in the language the program takes
// from the desktop as it starts: with LANG=en_US.UTF-8 no kana or kanji is left but a poem's
// or a player's own, and no English caption is wider than its control, at 松 and at a scale
// that fits a large screen; with LANG=ja_JP.UTF-8 the texts are the game's Japanese.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/language/language_menu.h"
#include "app/main.h"
#include "app/options/card_set_window.h"
#include "app/options/control_panel.h"
#include "app/stats/poem_view.h"
#include "app/stats/stats_window.h"
#include "app/stats/study.h"
#include "app/voice/voice_window.h"
#include "records/study_record.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/visible_texts.h"
#include "tests/support/testing.h"
#include "toolkit/menu.h"
#include "toolkit/translator.h"

namespace {

using tk::test::VisibleText;

// What the child run expects: "en" or "ja" (unset, the test is only a step of the ones below).
std::string Expected() {
  const char* e = std::getenv("UTA_EXPECT_LANGUAGE");
  return e != nullptr ? e : "";
}

class AllTextsTest : public GameTest {
 protected:
  // Every window the game has, opened one after the other; the texts of each scene.
  std::vector<VisibleText> Walk() {
    // As the program starts: a language kept in the record wins over the desktop's.
    {
      StudyRecord kept((Folder() / "Data" / "学習記録.db").string(), nullptr,
                       StudyRecord::Access::ReadOnly);
      const Language language = ChosenLanguage(kept);
      if (language != tk::LanguageInUse()) tk::UseLanguage(language);
    }
    TZashiki& z = Start();
    FirstTick();
    z.Show();

    z.menus.N3->Trigger();
    tk::test::ClickItem(z.Cpanel->RGrpsize, 2);  // 松, the layout 画面に合わせる enlarges
    z.Cpanel->Close();
    std::vector<VisibleText> all;
    auto scene = [&](const std::string& name) {
      for (const auto& [part, control] : Parts(z))
        if (control != nullptr && tk::test::IsShown(control)) shown_.insert(part);
      tk::test::PaintPending();
      for (VisibleText& t : tk::test::VisibleTexts()) {
        t.where = name + ": " + t.where;
        all.push_back(t);
      }
      Shoot(name);
    };
    scene("board");
    z.match.Start();  // a reading under way: the reader display and the strip
    for (int i = 0; i < 30; ++i) z.timers.TimerP->Fire();
    scene("reading");
    // A wrong touch and a take, for the log, the marks and the statistics.
    const int slot = z.match.State().YomiNo[z.match.State().QuesNo];
    auto touch = [&](int s) {
      tk::test::MouseDown(z.board.IG, (s - 1) % 10 * z.board.CellW + z.board.CellW / 2,
                          (s - 1) / 10 * z.board.CellH + z.board.CellH / 2);
    };
    touch(slot % 40 + 1);
    touch(slot);
    for (int i = 0; i < 30; ++i) z.timers.TimerP->Fire();
    scene("taken");

    z.menus.N18->Trigger();
    scene("range");
    z.range.PnlOfSetClick(nullptr);

    z.menus.N19->Trigger();
    scene("registration");
    z.registration.BBtnOKClick(nullptr);
    z.side.BtnHudaClick(nullptr);  // a new game of two players
    z.match.Start();
    for (int i = 0; i < 30; ++i) z.timers.TimerP->Fire();
    touch(z.match.State().YomiNo[z.match.State().QuesNo] % 40 + 1);  // a fault, for the log
    scene("two players");
    z.menus.N10->Trigger();  // the control panel, at the computer's strength
    scene("strength");
    z.Cpanel->Close();

    z.menus.N11->Trigger();
    for (int page = 0; page < 4; ++page) {
      tk::test::SelectPage(z.instructions.PageKEY, page);
      scene("instructions " + std::to_string(page + 1));
    }
    z.instructions.SpeedButton3Click(nullptr);
    z.menus.N15->Trigger();
    scene("keys");
    z.instructions.SpeedButton3Click(nullptr);

    z.resultsScreen.SBtnResClick(nullptr);  // the fault leaves the total below zero
    scene("results below zero");
    TestPosition(z.match).PointA += 40;     // and a total to rank, dated and named
    z.resultsScreen.SBtnResClick(nullptr);
    proposed_ = U8(z.resultsScreen.EditN->GetText());
    for (int page = 0; page < 3; ++page) {
      tk::test::SelectPage(z.resultsScreen.PConRes, page);
      scene("results " + std::to_string(page + 1));
    }
    z.resultsScreen.BtnReturnClick(nullptr);

    z.menus.N3->Trigger();
    scene("control panel");
    z.Cpanel->Close();

    z.study.StatsItem->Trigger();
    TStatsWindow* stats = z.study.StatsWindow;
    scene("statistics");
    stats->PoemTable->ClickRow(5);
    scene("statistics, a poem chosen");
    stats->Close();

    z.study.CardSetItem->Trigger();
    scene("card sets");
    z.study.CardSetWindow->Close();

    z.voice.VoiceChoiceItemClick(nullptr);
    scene("voice");
    z.voice.VoiceWindow->Close();

    z.study.KimarijiPracticeItem->Trigger();  // a new game, read syllable by syllable
    z.match.Start();
    for (int i = 0; i < 60; ++i) z.timers.TimerP->Fire();
    scene("kimariji practice");
    return all;
  }

  // Every panel, page and window the walk must show (a window is made when first opened).
  static std::vector<std::pair<std::string, tk::Control*>> Parts(TZashiki& z) {
    return {{"range", z.range.PnlOfSet},
            {"registration", z.registration.PanelEnt},
            {"instructions: keys", z.instructions.KTabSheetKEY},
            {"instructions: rules", z.instructions.TabSheetMY},
            {"instructions: about", z.instructions.KTabSheetCon},
            {"instructions: practice and records", z.instructions.TabSheetFeatures},
            {"results: entry", z.resultsScreen.TSheetEnt},
            {"results: ranking", z.resultsScreen.TSheetRec},
            {"results: wrong touches", z.resultsScreen.TSheetOte},
            {"control panel", z.Cpanel},
            {"statistics", z.study.StatsWindow},
            {"card sets", z.study.CardSetWindow},
            {"voice", z.voice.VoiceWindow}};
  }
  // The parts a scene has shown.
  std::set<std::string> shown_;
  // The name the results screen proposed, kept in the record as it is and so ranked.
  std::string proposed_;

  // A picture of the windows on the screen when UTA_TEXT_SHOTS names a folder.
  void Shoot(const std::string& scene) {
    const char* folder = std::getenv("UTA_TEXT_SHOTS");
    if (folder == nullptr) return;
    std::string name = scene;
    for (char& c : name)
      if (c == ' ' || c == ',') c = '-';
    std::vector<tk::Form*> windows = {game.get()};
    if (game->Cpanel != nullptr && tk::test::IsShown(game->Cpanel)) windows.push_back(game->Cpanel);
    for (tk::Form* w : std::vector<tk::Form*>{game->study.StatsWindow, game->study.CardSetWindow,
                                              game->voice.VoiceWindow})
      if (w != nullptr && tk::test::IsShown(w)) windows.push_back(w);
    for (std::size_t i = 0; i < windows.size(); ++i)
      tk::test::Save(tk::test::Grab(windows[i]), std::string(folder) + "/" + name +
                                                     (i == 0 ? "" : "-" + std::to_string(i)) +
                                                     ".png");
  }
};

// The controls whose text is a poem, a poet, a kimariji or a player's own: they stay
// Japanese in English. Each is named by its widget, a table's by its column too.
// The language menu names each language in its own tongue.
struct Exceptions {
  std::set<const QWidget*> widgets;
  std::map<const QWidget*, std::set<int>> columns;  // a table's columns of poems
  std::set<std::string> menus = {"日本語", "Language / 言語"};
  // The players' names, and the names of the files the game keeps (the same in either
  // language), wherever a text holds one.
  std::vector<std::string> names = {"学習記録.db", "記録.dat", "ﾊﾟﾗﾒｰﾀ.dat", "百人一首.csv",
                                    "音源"};
  // The controls that quote the poems' verses among their own words (the wrong-touch log),
  // and the verses.
  std::set<const QWidget*> quoting;
  std::vector<std::string> verses;
  bool Allows(const VisibleText& t) const {
    if (widgets.count(t.widget) != 0) return true;
    std::string rest = t.text;
    auto erase = [&rest](const std::vector<std::string>& all) {
      for (const std::string& name : all)
        for (std::size_t at; !name.empty() && (at = rest.find(name)) != std::string::npos;)
          rest.erase(at, name.size());
    };
    erase(names);
    if (quoting.count(t.widget) != 0) erase(verses);
    if (!tk::test::HasJapanese(rest)) return true;
    if (t.kind == "menu" && menus.count(t.text) != 0) return true;
    auto c = columns.find(t.widget);
    if (c != columns.end() && t.kind == "cell" && c->second.count(t.column) != 0) return true;
    return false;
  }
};

// The English of every translated text, as translations/en.ts holds it, less the texts that
// read the same in both languages ("English", "5-3-1-6").
std::set<std::string> EnglishTranslations() {
  std::ifstream in(UTA_TRANSLATIONS, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string ts = all.str();
  auto unescaped = [](std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : entities)
      for (std::size_t at; (at = s.find(entity)) != std::string::npos;)
        s.replace(at, std::string(entity).size(), ch);
    return s;
  };
  auto between = [&](const std::string& open, const std::string& close) {
    std::set<std::string> found;
    for (std::size_t at = 0; (at = ts.find(open, at)) != std::string::npos;) {
      const std::size_t start = ts.find('>', at) + 1, end = ts.find(close, start);
      found.insert(unescaped(ts.substr(start, end - start)));
      at = end;
    }
    return found;
  };
  std::set<std::string> english = between("<translation", "</translation>");
  for (const std::string& source : between("<source", "</source>")) english.erase(source);
  return english;
}

// The phrases of several words in the translations, each line and each stretch between
// places (%1) on its own: one of them inside a longer text (a title with its version, a
// sentence around a name) is English as well.
std::vector<std::string> EnglishPhrases(const std::set<std::string>& translations) {
  std::vector<std::string> phrases;
  for (const std::string& english : translations) {
    std::string piece;
    auto keep = [&] {
      const std::size_t first = piece.find_first_not_of(' '), last = piece.find_last_not_of(' ');
      if (first != std::string::npos) {
        piece = piece.substr(first, last - first + 1);
        if (piece.find(' ') != std::string::npos) phrases.push_back(piece);
      }
      piece.clear();
    };
    for (std::size_t i = 0; i < english.size(); ++i) {
      if (english[i] == '\n') {
        keep();
      } else if (english[i] == '%' && i + 1 < english.size() && english[i + 1] >= '1' &&
                 english[i + 1] <= '9') {
        keep();
        ++i;
      } else {
        piece += english[i];
      }
    }
    keep();
  }
  return phrases;
}

bool HoldsEnglish(const std::string& text, const std::set<std::string>& translations,
                  const std::vector<std::string>& phrases) {
  if (translations.count(text) != 0) return true;
  for (const std::string& phrase : phrases)
    if (text.find(phrase) != std::string::npos) return true;
  return false;
}

std::string Listed(const std::vector<VisibleText>& texts) {
  std::ostringstream out;
  for (const VisibleText& t : texts)
    out << "  " << t.where << " [" << t.kind << "] \"" << t.text << "\""
        << (t.overflow > 0 ? " cut by " + std::to_string(t.overflow) + " px" : "") << "\n";
  return out.str();
}

TEST_F(AllTextsTest, InTheDesktopsLanguage) {
  const std::string expected = Expected();
  if (expected.empty()) GTEST_SKIP() << "run by the tests below, with a desktop's locale";
  const bool english = expected == "en";
  ASSERT_EQ(tk::LanguageInUse(), english ? Language::English : Language::Japanese)
      << "the language the start-up took from the desktop";

  const std::vector<VisibleText> texts = Walk();
  ASSERT_GT(texts.size(), 300u) << Listed(texts);
  for (const auto& [part, control] : Parts(*game))
    EXPECT_EQ(shown_.count(part), 1u) << "the walk never shows " << part;
  std::size_t logLines = 0;
  for (const VisibleText& t : texts) logLines += t.widget == tk::test::WidgetOf(game->resultsScreen.MemoOte);
  EXPECT_GT(logLines, 0u) << "the wrong-touch log is read with entries in it";
  if (std::getenv("UTA_DUMP_TEXTS") != nullptr) std::cout << Listed(texts);

  TZashiki& z = *game;
  TStatsWindow& stats = *z.study.StatsWindow;
  Exceptions poems;
  using tk::test::WidgetOf;
  for (tk::Control* c : std::vector<tk::Control*>{
           z.strip.LblKaitou, z.strip.LblQues,                         // the verses read
           z.strip.STextPA, z.strip.STextPB,                           // the players' names
           z.registration.CBoxA, z.registration.CBoxB,                 // the names to choose
           z.resultsScreen.EditN,  // the name proposed for the result, as it is stored
           stats.ChosenPoem->PoetLabel, stats.ChosenPoem->UpperText,   // the chosen poem
           stats.ChosenPoem->UpperKana, stats.ChosenPoem->RecitedKana,
           stats.ChosenPoem->LowerText, stats.ChosenPoem->LowerKana,
           stats.ChosenPoem->KimarijiText})
    poems.widgets.insert(WidgetOf(c));
  poems.names.insert(poems.names.end(), {U8(z.options.NameA), U8(z.options.NameB), proposed_});
  poems.quoting.insert(WidgetOf(z.resultsScreen.MemoOte));
  for (int poem = 1; poem <= 100; ++poem)
    for (int verse : {1, 2}) poems.verses.push_back(U8(z.Uta[poem][verse]));
  poems.columns[WidgetOf(stats.PoemTable)] = {1, 7, 8};  // upper verse, poet, kimariji
  poems.columns[WidgetOf(stats.PairsTable)] = {2, 4};    // the verses confused
  const std::set<std::string> translations = EnglishTranslations();
  const std::vector<std::string> phrases = EnglishPhrases(translations);
  ASSERT_GT(translations.size(), 200u);
  std::vector<VisibleText> wrong, cut;
  for (const VisibleText& t : texts) {
    if (english ? tk::test::HasJapanese(t.text) && !poems.Allows(t)
                : HoldsEnglish(t.text, translations, phrases))
      wrong.push_back(t);
    if (english && t.overflow > 0) cut.push_back(t);
  }
  EXPECT_TRUE(wrong.empty()) << (english ? "Japanese left in English:\n"
                                         : "English in Japanese:\n")
                             << Listed(wrong);
  EXPECT_TRUE(cut.empty()) << "cut captions:\n" << Listed(cut);
}

// The desktop's locale, as a desktop session sets it; the variables before LANG empty.
std::vector<std::string> Desktop(const std::string& lang, const std::string& expect) {
  return {"UTA_TEST_KEEP_DESKTOP_LANGUAGE=1", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=",
          "LANG=" + lang, "UTA_EXPECT_LANGUAGE=" + expect};
}

TEST(AllTexts, OnAnEnglishDesktop) {
  EXPECT_EQ(RunAgain("AllTextsTest.InTheDesktopsLanguage", Desktop("en_US.UTF-8", "en")), 0);
}

// 画面に合わせる on a full HD screen: the 松 layout drawn at the scale that fits it, where
// the faces are measured at their scaled sizes.
TEST(AllTexts, OnAnEnglishDesktopAtTheScaleThatFits) {
  const std::string config =
      (std::filesystem::temp_directory_path() / ("uta-hd-" + std::to_string(::getpid()) + ".json"))
          .string();
  std::ofstream(config) << "{\"screens\": [{\"name\": \"hd\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                           "\"height\": 1080, \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}";
  std::vector<std::string> settings = Desktop("en_US.UTF-8", "en");
  settings.insert(settings.end(), {"QT_QPA_PLATFORM=offscreen:configfile=" + config,
                                   "QT_SCALE_FACTOR=1.41", "UTA_STARTED_SCALE=1.41"});
  EXPECT_EQ(RunAgain("AllTextsTest.InTheDesktopsLanguage", settings), 0);
  std::filesystem::remove(config);
}

TEST(AllTexts, OnAJapaneseDesktop) {
  EXPECT_EQ(RunAgain("AllTextsTest.InTheDesktopsLanguage", Desktop("ja_JP.UTF-8", "ja")), 0);
}

}  // namespace
