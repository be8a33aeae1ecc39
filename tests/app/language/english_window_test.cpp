// The game's own windows and messages in English: the instructions pages, the card set
// and voice windows, the study and reading-aloud menu items, the statistics filters, the
// strength on the score strip and the recordings' messages. Each reads in English, with
// no Japanese left but the kana of a poem and a file's own name, and each caption whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/main.h"
#include "app/options/card_set_window.h"
#include "app/options/control_panel.h"
#include "app/stats/stats_window.h"
#include "app/voice/voice_window.h"
#include "game/strength.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/dialogs.h"
#include "toolkit/translator.h"

namespace {

using tk::test::CaptionOverflow;
using tk::test::GroupTitle;
using tk::test::ItemCaptions;
using Lines = std::vector<std::string>;

// Whether UTF-8 text holds kana or kanji (full or half width).
bool HasJapanese(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t code = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra > 0) code = c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
        (code >= 0xFF66 && code <= 0xFF9F))
      return true;
  }
  return false;
}

Lines U8s(const std::vector<Text>& texts) {
  Lines out;
  for (const Text& t : texts) out.push_back(U8(t));
  return out;
}

class EnglishTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    tk::UseLanguage(Language::English);
  }
  void TearDown() override {
    tk::UseLanguage(Language::Japanese);  // as every other test expects
    GameTest::TearDown();
  }
  TZashiki& StartDealt() {
    TZashiki& z = Start();
    FirstTick();
    return z;
  }
};

}  // namespace

TEST(EnglishHelpers, KanaAndKanjiAreFoundAndNothingElse) {
  EXPECT_TRUE(HasJapanese("a あ"));
  EXPECT_TRUE(HasJapanese("ｱ"));
  EXPECT_TRUE(HasJapanese("学習記録.db"));
  EXPECT_FALSE(HasJapanese("\"Screen\" → \"Screen size\"… 20×20　ō"));
}

// Both pages at the size the text tabs give the memo: every line whole, no Japanese but
// the study record's file name, each paragraph's further lines under its own indent.
TEST_F(EnglishTest, TheInstructionsPagesReadInEnglishAndEveryLineIsWhole) {
  TZashiki& z = StartDealt();
  tk::test::ShowActive(&z);
  z.menus.N11->Trigger();
  const struct {
    int page;
    tk::TextMemo* memo;
    const char* title;
    std::size_t headings;
  } pages[] = {{1, z.instructions.MemoKihon, "* Notes on use *", 10},
               {3, z.instructions.MemoFeatures, "* Practice and records *", 8}};
  tk::test::SelectPage(z.instructions.PageKEY, 0);  // the menu opened the first text tab
  for (const auto& p : pages) {
    SCOPED_TRACE(p.title);
    tk::test::SelectPage(z.instructions.PageKEY, p.page);
    tk::test::RunEventsFor(20);
    const Lines lines = U8s(p.memo->Lines());
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], std::string("            　") + p.title);
    EXPECT_EQ(lines.back(), " ");
    std::size_t headings = 0;
    for (const std::string& line : lines) {
      headings += std::regex_search(line, std::regex("^[0-9]+\\. [A-Z]"));
      if (line.find("学習記録.db") == std::string::npos) {
        EXPECT_FALSE(HasJapanese(line)) << line;
      }
    }
    EXPECT_EQ(headings, p.headings);
    EXPECT_EQ(tk::test::SidewaysScroll(p.memo), 0);
    // The page's indents stay outside the translated texts: no line of a paragraph takes
    // more than its paragraph's own (a single one on this page, which has no lists).
    if (p.page == 3)
      for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].rfind("　　", 0), 0u) << lines[i];
        EXPECT_NE(lines[i].rfind("　 ", 0), 0u) << lines[i];
      }
  }

  const Lines basics = U8s(z.instructions.MemoKihon->Lines());
  EXPECT_EQ(Lines(basics.begin() + 2, basics.begin() + 7),
            (Lines{"1. Screen size　",  // the heading's trailing space stays outside the text
                   "　Choose the size that suits your screen in \"Screen\" → \"Screen size\".",
                   "　\"Matsu\" suits a 1024×768 screen, \"Take\" an 800×600 one.",
                   "　640×480 screens are not supported yet: choosing \"Ume\" shows",
                   "　the game at the size of \"Take\"."}));
  std::size_t item = 0;
  while (item < basics.size() && basics[item].rfind("　(1) \"Upper verse", 0) != 0) ++item;
  ASSERT_LT(item + 3, basics.size());
  for (std::size_t i = item + 1; i <= item + 3; ++i) {
    EXPECT_EQ(basics[i].rfind("　　", 0), 0u) << basics[i];
    EXPECT_NE(basics[i].rfind("　　　", 0), 0u) << basics[i];
  }
  EXPECT_EQ(basics[item + 4].rfind("　(2) ", 0), 0u) << basics[item + 4];
}

TEST_F(EnglishTest, TheCardSetWindowReadsInEnglishWithEachCaptionWhole) {
  TZashiki& z = StartDealt();
  z.study.CardSetItem->Trigger();
  TCardSetWindow* w = z.study.CardSetWindow;
  ASSERT_NE(w, nullptr);
  tk::test::PaintPending();
  EXPECT_EQ(U8(w->Caption()), "Card sets");
  EXPECT_EQ(GroupTitle(w->RGKind), "Card sets");
  EXPECT_EQ(ItemCaptions(w->RGKind),
            (Lines{"Range of poems (as in Range)", "One colour of the five-colour set",
                   "Kimariji length", "Tomofuda (same first syllable)", "Today's mistakes"}));
  EXPECT_EQ(GroupTitle(w->RGFill), "A set of fewer than forty poems");
  EXPECT_EQ(ItemCaptions(w->RGFill), (Lines{"Play with its cards alone", "Fill up to forty"}));
  EXPECT_EQ(U8(w->DeadLabel->Caption()), "Dead cards (practice)");
  EXPECT_EQ(U8s(w->DeadBox->Items()).front(), "0");
  EXPECT_EQ(U8(w->CloseButton->Caption()), "Close");
  EXPECT_EQ(U8(w->CountLabel->Caption()), "Forty poems are dealt from the range.");
  for (tk::RadioGroup* g : {w->RGKind, w->RGFill})
    for (int i = 0; i < g->Count(); ++i) EXPECT_LE(CaptionOverflow(g, i), 0) << i;
  EXPECT_LE(w->DeadLabel->Left() + w->DeadLabel->Width(), w->DeadBox->Left());

  const struct {
    int kind;
    std::string first, count;
  } kinds[] = {
      {1, "Blue (20 poems)", "A set of 20 poems; 20 cards are dealt."},
      {2, "1-syllable kimariji (7 poems)", "A set of 7 poems; 7 cards are dealt."},
      {4, "", "No mistakes today yet: all poems are dealt."},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    tk::test::ClickItem(w->RGKind, k.kind);
    tk::test::PaintPending();
    const Lines items = U8s(w->WhichBox->Items());
    EXPECT_EQ(items.empty() ? "" : items.front(), k.first);
    EXPECT_EQ(U8(w->CountLabel->Caption()), k.count);
    EXPECT_LE(w->CountLabel->Left() + w->CountLabel->Width(), w->ClientWidth());
  }
  tk::test::ClickItem(w->RGKind, 1);
  tk::test::ClickItem(w->RGFill, 1);
  EXPECT_EQ(U8(w->CountLabel->Caption()), "A set of 20 poems; 40 cards are dealt.");
  // The first syllables are the poems' own kana, with their romaji beside them.
  tk::test::ClickItem(w->RGKind, 3);
  const Lines syllables = U8s(w->WhichBox->Items());
  ASSERT_FALSE(syllables.empty());
  EXPECT_EQ(syllables.front().rfind("あ a (", 0), 0u) << syllables.front();
  for (const std::string& s : syllables)
    EXPECT_TRUE(std::regex_match(s, std::regex("[^ a-z]+ [a-z]+ \\([0-9]+ poems\\)"))) << s;
}

TEST_F(EnglishTest, TheVoiceWindowReadsInEnglishWithEachCaptionWhole) {
  TZashiki& z = StartDealt();
  z.voice.VoiceChoiceItem->Trigger();
  TVoiceWindow* w = z.voice.VoiceWindow;
  ASSERT_NE(w, nullptr);
  tk::test::PaintPending();
  EXPECT_EQ(U8(w->Caption()), "Reading voice");
  EXPECT_EQ(GroupTitle(w->RGrpVoice), "Reading voice");
  EXPECT_EQ(ItemCaptions(w->RGrpVoice), (Lines{"Standard voice (espeak-ng)", "Folder of recordings"}));
  EXPECT_EQ(U8(w->BtnFolder->Caption()), "Folder…");
  EXPECT_EQ(GroupTitle(w->RGrpRhythm), "Rhythm of the kimariji practice");
  EXPECT_EQ(ItemCaptions(w->RGrpRhythm),
            (Lines{"One syllable at a time", "Competition (joka, 5-3-1-6)"}));
  EXPECT_EQ(GroupTitle(w->RGrpVolume), "Volume");
  for (tk::RadioGroup* g : {w->RGrpVoice, w->RGrpRhythm, w->RGrpVolume})
    for (int i = 0; i < g->Count(); ++i) EXPECT_LE(CaptionOverflow(g, i), 0) << i;
}

// The strip names the strength in English, and a strength chosen later too; the name a
// result proposes keeps the Japanese one, as the records have it.
TEST_F(EnglishTest, TheMenuItemsAndTheStrengthOnTheStripReadInEnglish) {
  TZashiki& z = StartDealt();
  const struct {
    tk::MenuItem* item;
    const char* caption;
  } items[] = {
      {z.study.WeakPracticeItem, "Weak poems more often on/off"},
      {z.study.CardSetItem, "Card sets…"},
      {z.study.KimarijiPracticeItem, "Kimariji practice on/off"},
      {z.study.StatsItem, "Statistics"},
      {z.voice.ReadAloudItem, "Read aloud on/off"},
      {z.voice.VoiceOnlyItem, "Voice only on/off"},
      {z.voice.VoiceChoiceItem, "Reading voice…"},
  };
  for (const auto& i : items) EXPECT_EQ(U8(i.item->Caption()), i.caption);

  EXPECT_EQ(U8(z.strip.LabelF->Caption()), U8(TsuyosaShownName(z.options.Tsuyosa)));
  z.menus.N3->Trigger();
  tk::test::ClickItem(z.Cpanel->RGrpFight, 0);
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "God");
  z.menus.NewGameItem->Trigger();
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "God");
  const Lines shown = {U8(TsuyosaShownName(1)), U8(TsuyosaShownName(2)), U8(TsuyosaShownName(3)),
                       U8(TsuyosaShownName(4)), U8(TsuyosaShownName(5)), U8(TsuyosaShownName(6))};
  EXPECT_EQ(shown, (Lines{"God", "Rival", "Ordinary", "Beginner", "Baby", "Easy"}));
  EXPECT_EQ(U8(Strength(3).Name()), "平凡");
}

TEST_F(EnglishTest, TheStatisticsFiltersReadInEnglishEachLabelClearOfItsBox) {
  TZashiki& z = StartDealt();
  z.study.StatsItem->Trigger();
  TStatsWindow* w = z.study.StatsWindow;
  ASSERT_NE(w, nullptr);
  tk::test::PaintPending();
  const StatsFilters& f = w->Filters;
  const struct {
    tk::DropDown* box;
    Lines items;
  } rows[] = {
      {f.StrengthBox, {"All", "God", "Rival", "Ordinary", "Beginner", "Baby", "Easy"}},
      {f.QuizFormBox,
       {"All", "Upper → lower", "Lower → upper", "Kimariji (upper)", "Kimariji (lower)"}},
      {f.OpponentBox, {"All", "Computer", "Two players"}},
      {f.PracticeBox, {"All", "Plain", "Weak poems", "Kimariji"}},
      {f.PeriodBox, {"All", "7 days", "30 days"}},
  };
  const Lines labels = {"Strength", "Form", "Opponent", "Practice", "Period"};
  int left = 0;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(labels[i]);
    EXPECT_EQ(U8s(rows[i].box->Items()), rows[i].items);
    EXPECT_EQ(tk::test::ScreenReaderLabel(rows[i].box), labels[i]);
    EXPECT_GT(tk::test::LabelRightEdge(rows[i].box), left) << "clear of the box before it";
    EXPECT_LE(tk::test::LabelRightEdge(rows[i].box), rows[i].box->Left());
    left = rows[i].box->Left() + rows[i].box->Width();
  }
  EXPECT_LE(left, 16 + 952 + 12) << "clear of the poem view at the window's designed width";
}

// The results' proposed name and what is kept under it stay as the record has always held
// them, whatever the language shown.
TEST_F(EnglishTest, AResultsProposedNameKeepsTheStrengthInJapanese) {
  TZashiki& z = StartDealt();
  z.options.Taisen = 0;
  z.options.Tsuyosa = 3;
  z.resultsScreen.SBtnResClick(nullptr);
  EXPECT_EQ(U8(z.resultsScreen.EditN->GetText()), "対[平凡]戦／");
}

// Switched during a run, the strength is named in the new language from the next game on,
// on the strip and in the statistics' filter first opened then, and back again.
TEST_F(EnglishTest, TheStrengthFollowsALanguageChosenDuringTheRun) {
  tk::UseLanguage(Language::Japanese);
  TZashiki& z = StartDealt();
  z.options.Tsuyosa = 3;
  z.menus.NewGameItem->Trigger();
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "平凡");
  z.language.EnglishItem->Trigger();
  z.menus.NewGameItem->Trigger();
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "Ordinary");
  z.study.StatsItem->Trigger();
  ASSERT_NE(z.study.StatsWindow, nullptr);
  EXPECT_EQ(U8s(z.study.StatsWindow->Filters.StrengthBox->Items()),
            (Lines{"All", "God", "Rival", "Ordinary", "Beginner", "Baby", "Easy"}));
  z.study.StatsWindow->Close();
  z.language.JapaneseItem->Trigger();
  z.menus.NewGameItem->Trigger();
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "平凡");
}

// A recording whose label file has a bad line: told in English with the file, the line,
// its text and why, every place of the message filled.
TEST_F(EnglishTest, ABadLabelFileIsToldWithItsFileLineAndWhy) {
  UseRealPlayers();
  TZashiki& z = StartDealt();
  const std::filesystem::path folder = Folder() / "recordings";
  std::filesystem::create_directory(folder);
  // Half a second of silence, 16-bit mono: a recording any reader plays.
  std::string wav;
  auto put = [&wav](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  const std::uint32_t rate = 22050, data = rate;  // 0.5 s of 2-byte samples
  wav += "RIFF";
  put(36 + data, 4);
  wav += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(data, 4);
  wav += std::string(data, '\0');
  for (int q = 1; q <= 40; ++q)
    for (const char* part : {"kami", "shimo"}) {
      char stem[16];
      std::snprintf(stem, sizeof stem, "%03d-%s", z.match.State().HudaNo[q], part);
      std::ofstream(folder / (std::string(stem) + ".wav"), std::ios::binary) << wav;
      std::ofstream(folder / (std::string(stem) + ".txt"), std::ios::binary)
          << "0.0\t0.1\tな\nnot a label\n";
    }
  z.voice.choices.Folder = folder.string();
  z.voice.ReadAloudItem->Trigger();
  z.side.BtnStartClick(nullptr);
  ASSERT_TRUE(tk::test::Until([] {
    tk::test::RunEventsFor(5);
    return !tk::ShownBoxes().empty();
  }));
  const std::string told = tk::ShownBoxes().front().text;
  EXPECT_EQ(told.rfind("Label file \"" + folder.string() + "/", 0), 0u) << told;
  EXPECT_TRUE(std::regex_search(told, std::regex(
                  "-(kami|shimo)\\.txt\", line 2: \"not a label\" cannot be read: [^%]+\\. "
                  "Verses whose recording cannot be used are read by the standard voice\\.$")))
      << told;
  EXPECT_EQ(told.find('%'), std::string::npos) << told;
  EXPECT_FALSE(HasJapanese(told)) << told;
}

// A folder with no recording of the verse read: told in English, once.
TEST_F(EnglishTest, AMissingRecordingIsToldInEnglish) {
  UseRealPlayers();
  TZashiki& z = StartDealt();
  const std::filesystem::path folder = Folder() / "recordings";
  std::filesystem::create_directory(folder);
  z.voice.choices.Folder = folder.string();
  z.voice.ReadAloudItem->Trigger();
  z.side.BtnStartClick(nullptr);
  ASSERT_TRUE(tk::test::Until([] {
    tk::test::RunEventsFor(5);
    return !tk::ShownBoxes().empty();
  }));
  const std::string told = tk::ShownBoxes().front().text;
  EXPECT_EQ(told.rfind("The recording folder \"" + folder.string() + "\" has no \"", 0), 0u) << told;
  EXPECT_NE(told.find("(.wav, .ogg, .flac). Verses with no recording are read by the standard voice."),
            std::string::npos)
      << told;
  EXPECT_FALSE(HasJapanese(told)) << told;
}
