// ｵﾌﾟｼｮﾝ → ローマ字ＯＮ／ＯＦＦ on the real window: off at first, leaving the window as it
// was, and kept in the study record; switched on, the romaji under the reader display
// follows the phrases of a reading and the syllables of the kimariji practice; and every
// verse fits its place at every size, in both languages.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options/control_panel.h"
#include "app/stats/stats_window.h"
#include "game/board_layout.h"
#include "game/reader_romaji.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/translator.h"

namespace {

using Lines = std::vector<std::string>;

class ReaderRomajiTest : public DealtGameTest {
 protected:
  MatchState& M() { return TestPosition(z().match); }
  int Poem() { return M().HudaNo[M().YomiNo[M().QuesNo]]; }
  tk::Label* Romaji() { return z().romaji.RomajiLabel; }
  void SwitchOn() {
    if (!z().romaji.On) z().romaji.RomajiItem->Trigger();
  }
  // The label's lines as it shows them.
  Lines Shown() {
    Lines lines;
    const std::string caption = Romaji()->CaptionUtf8();
    for (std::size_t at = 0; at <= caption.size() && !caption.empty();) {
      const std::size_t end = std::min(caption.find('\n', at), caption.size());
      lines.push_back(caption.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }
  // Starts the kimariji practice on the clock `now` and ticks it on until its reading (not
  // a decoy) is first shown; returns that moment.
  long long StartThePracticeUntilItsReadingShows(long long& now) {
    z().study.KimarijiPracticeItem->Trigger();
    z().side.BtnStartClick(nullptr);
    for (int n = 0; n < 3000 && !(M().YomiTick > 0 && !M().Decoy); ++n) {
      now += std::max(1, z().timers.TimerP->Interval());
      z().timers.TimerP->Fire();
    }
    return now;
  }
  void TicksUntilYomiTick(int tick) {
    const int q = M().QuesNo;
    for (int n = 0; n < 500 && M().YomiTick < tick && M().QuesNo == q; ++n) z().timers.TimerP->Fire();
  }
  void Restart() {
    z().BtnExitClick(nullptr);
    game.reset();
    Start();
  }
};

TEST_F(ReaderRomajiTest, TheSwitchIsOffAtFirstLastInOptionsAndKeptInTheRecord) {
  tk::test::ShowActive(&z());
  const std::vector<Text> entries = z().menus.N16->EntryCaptions();
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(U8(entries[entries.size() - 2]), "-") << "after a separator";
  EXPECT_EQ(U8(entries.back()), "ローマ字ＯＮ／ＯＦＦ");
  EXPECT_FALSE(z().romaji.On);
  EXPECT_FALSE(z().romaji.RomajiItem->Checked());
  z().side.BtnStartClick(nullptr);
  TicksUntilYomiTick(30);
  EXPECT_FALSE(tk::test::IsShown(Romaji())) << "off, the side panel is as it always was";

  z().romaji.RomajiItem->Trigger();
  EXPECT_TRUE(z().romaji.RomajiItem->Checked());
  EXPECT_TRUE(tk::test::IsShown(Romaji()));
  EXPECT_EQ(Shown(), ReaderRomaji(Poem(), 1, 3)) << "at once, what the reader shows now";
  Restart();
  EXPECT_TRUE(z().romaji.On);
  EXPECT_TRUE(z().romaji.RomajiItem->Checked());
  z().romaji.RomajiItem->Trigger();
  EXPECT_FALSE(tk::test::IsShown(Romaji()));
  Restart();
  EXPECT_FALSE(z().romaji.On);
  EXPECT_FALSE(z().romaji.RomajiItem->Checked());
}

TEST_F(ReaderRomajiTest, ItFollowsTheReadersPhrases) {
  tk::test::ShowActive(&z());
  SwitchOn();
  for (int form : {1, 2}) {
    SCOPED_TRACE("form " + std::to_string(form));
    z().options.Keisiki = form;
    z().side.BtnHudaClick(nullptr);
    EXPECT_EQ(Shown(), Lines{}) << "a new game's blank reader";
    z().side.BtnStartClick(nullptr);
    const int poem = Poem();
    EXPECT_EQ(Shown(), ReaderRomaji(poem, form, 1)) << "the first phrase, at once";
    ASSERT_EQ(Shown().size(), 1u);
    TicksUntilYomiTick(14);
    EXPECT_EQ(Shown().size(), 1u);
    TicksUntilYomiTick(15);
    EXPECT_EQ(Shown(), ReaderRomaji(poem, form, 2));
    TicksUntilYomiTick(30);
    EXPECT_EQ(Shown(), ReaderRomaji(poem, form, 3));
    EXPECT_EQ(Shown().size(), form == 1 ? 3u : 2u);
  }
  // Before a match, a card clicked shows its whole verse, and its romaji with it.
  z().options.Keisiki = 1;
  z().side.BtnHudaClick(nullptr);
  tk::test::MouseDown(z().board.IG, z().board.CellW / 2, z().board.CellH / 2);
  EXPECT_EQ(Shown(), ReaderRomaji(M().HudaNo[1], 1, 3));
  // Switched off it hides; switched on again it shows what the reader shows meanwhile.
  z().romaji.RomajiItem->Trigger();
  tk::test::MouseDown(z().board.IG, z().board.CellW * 3 / 2, z().board.CellH / 2);
  EXPECT_FALSE(tk::test::IsShown(Romaji()));
  z().romaji.RomajiItem->Trigger();
  EXPECT_EQ(Shown(), ReaderRomaji(M().HudaNo[2], 1, 3));
}

TEST_F(ReaderRomajiTest, ItFollowsThePracticesSyllables) {
  long long now = 1000000;
  z().match.SetClock([&now] { return now; });
  tk::test::ShowActive(&z());
  SwitchOn();
  z().options.Tsuyosa = 5;  // the computer waits 2.7 s after the decisive syllable
  const long long shown = StartThePracticeUntilItsReadingShows(now);
  const PracticeReading reading = PracticeMode(z().match).CurrentReading();
  ASSERT_EQ(reading.poem, Poem());
  std::size_t secondPhrase = 0;
  while (reading.syllables[secondPhrase].phrase == 0) ++secondPhrase;
  const Lines first = ReaderRomaji(reading.poem, 1, 1);
  for (std::size_t k = 1; k <= secondPhrase + 1; ++k) {
    now = shown + reading.syllables[k - 1].shownAtMs;
    z().timers.TimerP->Fire();
    EXPECT_EQ(Shown(), PracticeRomaji(reading, static_cast<int>(k), 1)) << k << " syllables";
    ASSERT_FALSE(Shown().empty());
    EXPECT_TRUE(first[0].starts_with(Shown()[0].substr(0, Shown()[0].size() - 2)))
        << "the first phrase, as far as it is heard";
  }
  EXPECT_EQ(Shown().size(), 2u) << "the second phrase begun";
  EXPECT_EQ(Shown()[0], first[0]);
}

// Read from the lower verse (form 2), the practice's romaji is the lower verse as recited,
// syllable by syllable, and whole once every syllable is shown.
TEST_F(ReaderRomajiTest, ThePracticeOfTheLowerVerseShowsTheLowerVerse) {
  long long now = 1000000;
  z().match.SetClock([&now] { return now; });
  tk::test::ShowActive(&z());
  SwitchOn();
  z().options.Tsuyosa = 5;
  z().options.Keisiki = 2;
  const long long shown = StartThePracticeUntilItsReadingShows(now);
  const PracticeReading reading = PracticeMode(z().match).CurrentReading();
  ASSERT_EQ(reading.poem, Poem());
  ASSERT_FALSE(reading.syllables.empty());
  const int all = static_cast<int>(reading.syllables.size());
  for (int k = 1; k <= all; ++k) {
    now = shown + reading.syllables[static_cast<std::size_t>(k - 1)].shownAtMs;
    z().timers.TimerP->Fire();
    if (M().QuesNo == 0 || PracticeMode(z().match).CurrentReading().poem != reading.poem) break;
    EXPECT_EQ(Shown(), PracticeRomaji(reading, k, 2)) << k << " syllables";
  }
  EXPECT_EQ(Shown(), ReaderRomaji(reading.poem, 2, 3)) << "whole once every syllable is shown";
}

// The romaji of every verse, three phrases, between the controls above it and 新歌会, and
// inside the side panel, in the label's face at its natural width (the label would draw a
// phrase too wide narrower): at 梅, 竹 and 松 here, at the scales of 画面に合わせる by the
// test after it, in Japanese and in English; and the statistics window's romaji column.
TEST_F(ReaderRomajiTest, EveryVerseFitsUnderTheReaderAtEverySize) {
  for (const Language language : {Language::Japanese, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    tk::UseLanguage(language);
    game.reset();
    Start();
    FirstTick();
    tk::test::ShowActive(&z());
    SwitchOn();
    // A label of the same face with no room to keep: the romaji's own width.
    auto* natural = z().Own<tk::Label>(z().side.PanelSub);
    natural->Show();  // made after its window is shown, it shows when told to
    for (int size = 1; size <= 3; ++size) {
      SCOPED_TRACE("size " + std::to_string(size));
      tk::test::ClickItem(z().Cpanel->RGrpsize, size - 1);
      ASSERT_EQ(z().options.GamenSize, size);
      const ScreenLayout& l = LayoutFor(size);
      const Box& box = l.readerRomaji;
      EXPECT_EQ(Romaji()->Left(), box.x);
      EXPECT_EQ(Romaji()->Top(), box.y);
      const tk::Control* above = l.showImgS ? static_cast<tk::Control*>(z().side.ImgS)
                                            : static_cast<tk::Control*>(z().side.BtnAns);
      EXPECT_GE(box.y, above->Top() + above->Height());
      EXPECT_LE(box.y + box.h, z().side.BtnHuda->Top());
      EXPECT_LE(box.x + box.w, z().side.PanelSub->Width());
      int widest = 0, tallest = 0;
      natural->SetFont(Romaji()->GetFont());
      for (int poem = 1; poem <= 100; ++poem)
        for (int verse = 1; verse <= 2; ++verse) {
          const Lines lines = ReaderRomaji(poem, verse, 3);
          std::string caption;
          for (const std::string& line : lines) caption += (caption.empty() ? "" : "\n") + line;
          natural->SetCaptionUtf8(caption);
          widest = std::max(widest, natural->Width());
          tallest = std::max(tallest, natural->Height());
          z().romaji.Show(lines);
          EXPECT_LE(Romaji()->Top() + Romaji()->Height(), z().side.BtnHuda->Top()) << poem;
        }
      EXPECT_LE(widest, box.w);
      EXPECT_LE(tallest, box.h);
    }
    // The statistics window's column of the kimariji in romaji, under its header.
    z().study.StatsItem->Trigger();
    ASSERT_NE(z().study.StatsWindow, nullptr);
    EXPECT_LE(tk::test::ColumnOverflow(z().study.StatsWindow->PoemTable, 9), 0);
    z().study.StatsWindow->Close();
    z().BtnExitClick(nullptr);  // keeps 松 in the settings for the next start
  }
  tk::UseLanguage(Language::Japanese);
}

TEST_F(ReaderRomajiTest, AtTheScalesOfFittingTheScreen) {
  if (tk::test::PixelRatio(&z()) != 1.0) GTEST_SKIP() << "runs itself at other scales";
  for (const char* scale : {"1.41", "1.5", "2"})
    EXPECT_EQ(RunAgain("ReaderRomajiTest.EveryVerseFitsUnderTheReaderAtEverySize",
                       {std::string("QT_SCALE_FACTOR=") + scale}),
              0)
        << "at scale " << scale;
}

}  // namespace
