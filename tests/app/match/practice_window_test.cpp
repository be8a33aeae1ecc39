// 決まり字練習 on the real window: its switch, the reader display syllable by syllable with
// the kimariji marked at the end, and the record's times against the reading's clock, as
// the statistics window and --readings show them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/stats/stats_window.h"
#include "game/kimariji.h"
#include "game/practice_reader_layout.h"
#include "game/practice_take.h"
#include "game/reader_layout.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace {

class PracticeWindowTest : public DealtGameTest {
 protected:
  long long now = 1000000;

  void SetUp() override {
    DealtGameTest::SetUp();
    z().match.SetClock([this] { return now; });
  }
  MatchState& M() { return TestPosition(z().match); }
  int Slot() { return M().YomiNo[M().QuesNo]; }
  int Poem() { return M().HudaNo[Slot()]; }
  void Take(int slot) {
    tk::test::MouseDown(z().board.IG, (slot - 1) % 10 * z().board.CellW + z().board.CellW / 2,
                        (slot - 1) / 10 * z().board.CellH + z().board.CellH / 2);
  }
  // One tick of the reading timer when it falls due: the practice sets it for its next
  // moment.
  void Step() {
    now += std::max(1, z().timers.TimerP->Interval());
    z().timers.TimerP->Fire();
  }
  // The reading timer at its period until the reading at QuesNo shows its first syllable.
  long long FireUntilShown() {
    int q = M().QuesNo;
    for (int n = 0; n < 3000 && !(M().YomiTick > 0 && !M().Decoy) && M().QuesNo == q; ++n) Step();
    return now;
  }
  // Ticks as they fall due up to `at`, then one at `at`.
  void StepTo(long long at) {
    while (M().Playing && now + std::max(1, z().timers.TimerP->Interval()) < at) Step();
    now = at;
    z().timers.TimerP->Fire();
  }
  std::vector<tk::DrawCall> Texts() {
    std::vector<tk::DrawCall> t;
    for (const auto& c : z().side.IU->GetCanvas().Calls())
      if (c.kind == tk::DrawCall::Text) t.push_back(c);
    z().side.IU->GetCanvas().Calls().clear();
    return t;
  }
  std::string Readings(int& status) { return RunProgram("--readings", status); }
};

}  // namespace

TEST_F(PracticeWindowTest, TheSwitchIsOffAtFirstKeptInTheRecordAndStartsANewGame) {
  EXPECT_FALSE(z().study.KimarijiPractice);
  EXPECT_FALSE(z().study.KimarijiPracticeItem->Checked());
  z().side.BtnStartClick(nullptr);
  EXPECT_EQ(z().timers.TimerP->Interval(), z().match.Interval()) << "off, the strength's pace";
  Take(Slot());
  ASSERT_EQ(M().HitA, 1);
  z().study.KimarijiPracticeItem->Trigger();
  EXPECT_TRUE(z().study.KimarijiPractice);
  EXPECT_TRUE(z().study.KimarijiPracticeItem->Checked());
  EXPECT_EQ(M().HitA, 0) << "a new game";
  EXPECT_EQ(M().QuesNo, 1);
  EXPECT_FALSE(M().Playing);
  EXPECT_TRUE(z().match.Practice() == kKimarijiPractice) << "the new game is the practice's";
  z().side.BtnStartClick(nullptr);
  EXPECT_TRUE(z().match.Practice() == kKimarijiPractice);
  EXPECT_EQ(z().timers.TimerP->Interval(), 1) << "set for the practice's next moment: now";
  z().menus.N3->Trigger();  // a strength chosen mid-match keeps the practice's timer
  tk::test::ClickItem(z().Cpanel->RGrpFight, 4);
  ASSERT_EQ(z().options.Tsuyosa, 5);
  EXPECT_GE(z().timers.TimerP->Interval(), 1);
  EXPECT_LE(z().timers.TimerP->Interval(), kPracticeTimerMs);
  for (int k = M().QuesNo; k <= 40; ++k) Take(Slot());
  ASSERT_FALSE(M().Playing);
  EXPECT_EQ(z().timers.TimerP->Interval(), z().match.Interval()) << "after the match, the music's pace";

  z().BtnExitClick(nullptr);
  game.reset();
  Start();
  EXPECT_TRUE(z().study.KimarijiPractice);
  EXPECT_TRUE(z().study.KimarijiPracticeItem->Checked());
  z().study.KimarijiPracticeItem->Trigger();
  z().BtnExitClick(nullptr);
  game.reset();
  Start();
  EXPECT_FALSE(z().study.KimarijiPractice);
  EXPECT_FALSE(z().study.KimarijiPracticeItem->Checked());
}

// The reader display writes the recited kana one syllable at a time where a reading by
// phrases writes its characters, in its face and size, and marks the kimariji in red when
// the reading ends, until the next one.
// The results opened during a practice match and closed with 済み deal a new game: no match
// plays, so the timer keeps the music going at the strength's pace, not the practice's.
TEST_F(PracticeWindowTest, ReturnFromTheResultsDuringAMatchLeavesThePracticesTimer) {
  z().study.KimarijiPracticeItem->Trigger();
  z().side.BtnStartClick(nullptr);
  ASSERT_EQ(z().timers.TimerP->Interval(), 1) << "the practice's timer, set for its first syllable";
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::Click(z().resultsScreen.BtnReturn);
  EXPECT_FALSE(M().Playing);
  EXPECT_EQ(z().timers.TimerP->Interval(), z().match.Interval());
  z().side.BtnStartClick(nullptr);
  EXPECT_EQ(z().timers.TimerP->Interval(), 1) << "the next match is the practice's";
}

TEST_F(PracticeWindowTest, TheReaderWritesSyllableBySyllableAndMarksTheKimariji) {
  for (int form : {1, 2}) {
    SCOPED_TRACE("form " + std::to_string(form));
    z().options.Keisiki = form;
    z().options.Tsuyosa = 5;  // the computer waits 2.7 s after the decisive syllable
    if (!z().study.KimarijiPractice) z().study.KimarijiPracticeItem->Trigger();
    z().side.BtnHudaClick(nullptr);
    z().side.IU->GetCanvas().SetRecording(true);
    z().side.BtnStartClick(nullptr);
    Texts();
    long long shown = FireUntilShown();
    EXPECT_EQ(z().match.Interval(), form == 1 ? 1500 : 2000) << "the syllables shown set the pace";
    const PracticeReading reading = PracticeMode(z().match).CurrentReading();
    ASSERT_EQ(reading.poem, Poem());
    EXPECT_EQ(reading.verse, ReadKana(Poem(), form));
    const ReaderLayout layout = ReaderLayoutFor(z().options.GamenSize, form);
    std::vector<Glyph> whole = ReaderGlyphs(reading.verse, 3, layout);
    int phrase1 = 0;
    while (reading.syllables[phrase1].phrase == 0) ++phrase1;
    struct Moment {
      long long ms;
      int syllables;
    } moments[] = {{0, 1}, {179, 1}, {180, 2}, {reading.syllables[phrase1].shownAtMs, phrase1 + 1}};
    for (const Moment& m : moments) {
      SCOPED_TRACE("at " + std::to_string(m.ms) + " ms");
      if (m.ms > 0) {  // at 0, what the first showing drew
        now = shown + m.ms;
        z().timers.TimerP->Fire();
      }
      std::vector<tk::DrawCall> t = Texts();
      if (m.ms == 179) {
        EXPECT_TRUE(t.empty()) << "nothing new to draw";
        continue;
      }
      std::vector<PracticeGlyph> want = PracticeReaderGlyphs(reading, m.syllables, layout);
      ASSERT_EQ(t.size(), want.size());
      for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].text, want[i].glyph.ch);
        EXPECT_EQ(t[i].x1, want[i].glyph.x);
        EXPECT_EQ(t[i].y1, want[i].glyph.y);
        // Where the reading by phrases puts the same character of the verse.
        EXPECT_EQ(t[i].x1, whole[i].x);
        EXPECT_EQ(t[i].y1, whole[i].y);
        EXPECT_EQ(t[i].fontSize, layout.fontPt);
        EXPECT_EQ(t[i].fontName, z().options.FontName);
        EXPECT_EQ(t[i].fontColor, tk::clBlack) << "no mark while the verse is heard";
      }
    }
    // The player takes the card: the whole verse, the kimariji in red.
    Take(Slot());
    std::vector<tk::DrawCall> t = Texts();
    ASSERT_EQ(t.size(), whole.size());
    int red = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      bool inKimariji = red < KanaLength(reading.kimariji) && t[i].text != kZenkakuSpace;
      EXPECT_EQ(t[i].fontColor, inKimariji ? kKimarijiColor : tk::clBlack) << i;
      if (inKimariji) ++red;
    }
    EXPECT_EQ(red, KanaLength(reading.kimariji));
    tk::Color pixelRed = 0;
    for (int y = 0; y < 400 && pixelRed == 0; ++y)
      for (int x = 0; x < 120; ++x)
        if (z().side.IU->GetCanvas().Pixel(x, y) == kKimarijiColor) pixelRed = kKimarijiColor;
    EXPECT_EQ(pixelRed, kKimarijiColor) << "red ink on the reader display";
    // Through the lead-in the mark stays; the next reading's first syllable clears it.
    long long ended = now;
    for (now = ended + kPracticeTimerMs; now < ended + kPracticeLeadInMs; now += kPracticeTimerMs)
      z().timers.TimerP->Fire();
    EXPECT_TRUE(Texts().empty());
    FireUntilShown();
    t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fontColor, tk::clBlack);
    z().side.IU->GetCanvas().SetRecording(false);
  }
}

// Every take of the practice keeps its time from the decisive syllable as the reading's
// clock measured it; the statistics window shows the player's mean per poem and
// --readings prints each time.
TEST_F(PracticeWindowTest, TheRecordsTimesFollowTheReadingsClock) {
  z().options.NameA = sj("業平");
  z().study.KimarijiPracticeItem->Trigger();
  z().side.BtnStartClick(nullptr);
  struct Taken {
    int poem;
    long long takeMs, kimarijiMs;
  };
  std::vector<Taken> takes;
  // Reading 1 a guess at the first syllable, 2 at 450 ms after the decisive syllable, 3 left
  // to the computer.
  for (long long after : {-1LL, 450LL, 100000LL}) {
    long long shown = FireUntilShown();
    const PracticeReading r = PracticeMode(z().match).CurrentReading();
    int poem = Poem(), position = M().QuesNo;
    if (after < 0) {
      Take(Slot());
      takes.push_back({poem, 0, -r.decisiveAtMs});
    } else if (after < 100000) {
      StepTo(shown + r.decisiveAtMs + after);
      Take(Slot());
      takes.push_back({poem, r.decisiveAtMs + after, after});
    } else {
      int at = PracticeMode(z().match).ComputerTakeAtMs();
      while (M().QuesNo == position) Step();
      long long tookAt = now - shown;
      EXPECT_EQ(tookAt, at) << "the timer set for its moment";
      takes.push_back({poem, tookAt, tookAt - r.decisiveAtMs});
    }
  }
  std::vector<ReadingLine> lines;
  z().study.Study->ForEachReading([&](const ReadingLine& l) { lines.push_back(l); });
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("reading " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].practice, kKimarijiPractice);
    EXPECT_EQ(lines[i].poem, takes[i].poem);
    EXPECT_EQ(lines[i].taker, i < 2 ? 1 : 3);
    EXPECT_EQ(lines[i].takeMs, takes[i].takeMs);
    ASSERT_TRUE(lines[i].kimarijiMs.has_value());
    EXPECT_EQ(*lines[i].kimarijiMs, takes[i].kimarijiMs);
  }
  EXPECT_EQ(M().PointA, PracticeTakeScore(takes[0].kimarijiMs) + PracticeTakeScore(450));

  TStatsWindow* w = (z().study.StatsItem->Trigger(), z().study.StatsWindow);
  ASSERT_NE(w, nullptr);
  int column = static_cast<int>(w->PoemTable->Headers().size()) - 1;
  EXPECT_EQ(U8(w->PoemTable->Headers()[column]), "決まり字後（秒）");
  for (int row = 0; row < w->PoemTable->RowCount(); ++row) {
    int poem = std::stoi(w->PoemTable->CellText(row, 0));
    std::string want;
    char mean[16];
    std::snprintf(mean, sizeof mean, "%+.2f", takes[0].kimarijiMs / 1000.0);
    if (poem == takes[0].poem) want = mean;
    if (poem == takes[1].poem) want = "+0.45";
    EXPECT_EQ(U8(w->PoemTable->CellText(row, column)), want) << "poem " << poem;
  }

  int status = -1;
  std::string out = Readings(status);
  EXPECT_EQ(status, 0);
  std::string line1 = std::to_string(takes[0].poem) + ",1,業平,0," +
                      std::to_string(takes[0].kimarijiMs) + ",0,0,0\n";
  std::string line2 = std::to_string(takes[1].poem) + ",2,業平," +
                      std::to_string(takes[1].takeMs) + ",450,0,0,0\n";
  std::string line3 = std::to_string(takes[2].poem) + ",3,computer," +
                      std::to_string(takes[2].takeMs) + "," +
                      std::to_string(takes[2].kimarijiMs) + ",0,0,0\n";
  for (const std::string& line : {line1, line2, line3})
    EXPECT_NE(out.find(",kimariji," + line), std::string::npos) << line << out;
}

// A whole match of the practice with two players on their keys and the computer: A takes
// some cards at the kimariji, B guesses, a wrong touch, the computer the rest, decoys before
// the last card. With UTA_PRACTICE_SHOTS naming a folder, the window is saved at moments of
// the readings (run under xvfb-run with the xcb platform to see what a player sees).
TEST_F(PracticeWindowTest, AFullMatchOfThePractice) {
  const char* shots = std::getenv("UTA_PRACTICE_SHOTS");
  auto shoot = [&](const std::string& name) {
    if (shots == nullptr) return;
    tk::test::ShowActive(&z());
    tk::test::PaintPending();
    tk::test::Save(tk::test::Shown(&z()), std::string(shots) + "/" + name + ".png");
  };
  z().options.NameA = sj("業平");
  z().options.Taisen = 1;   // two players, and the computer as in every match
  z().options.Tsuyosa = 2;  // 宿敵: 550 ms after the decisive syllable on average
  z().study.KimarijiPracticeItem->Trigger();
  z().side.BtnStartClick(nullptr);
  int takenA = 0, takenB = 0, takenComputer = 0;
  bool sawDecoy = false;
  // Whether the reader display's first column holds a character.
  auto inked = [&] {
    for (int y = 4; y < 40; ++y)
      for (int x = 60; x < 110; ++x)
        if (z().side.IU->GetCanvas().Pixel(x, y) != tk::clWindow) return true;
    return false;
  };
  for (int position = 1; position <= 40; ++position) {
    ASSERT_EQ(M().QuesNo, position);
    int q = M().QuesNo;
    while (!(M().YomiTick > 0 && !M().Decoy) && M().QuesNo == q) {
      Step();
      if (M().Decoy && M().QuesNo == 40 && !sawDecoy && inked()) {
        sawDecoy = true;
        shoot("40-decoy");
      }
    }
    long long shown = now;
    const PracticeReading r = PracticeMode(z().match).CurrentReading();
    int slot = Slot();
    auto at = [&](long long ms) {
      while (now < shown + ms && M().QuesNo == q) Step();
    };
    if (position == 1) {
      shoot("01-first-syllable");
      at(r.decisiveAtMs);
      shoot("01-decisive-syllable");
    }
    if (position % 3 == 1) {
      at(r.decisiveAtMs + 100);  // A at the kimariji
      Take(slot);
      ++takenA;
    } else if (position % 3 == 2 && r.decisiveAtMs > 0) {
      // B's cursor onto the card and a guess before the decisive syllable.
      z().sprites.ColB = (slot - 1) % 10;
      z().sprites.RowB = (slot - 1) / 10;
      z().sprites.Hantei(nullptr, 'g');
      ++takenB;
    } else {
      if (position == 3) {
        int other = slot == 1 ? 2 : 1;
        if (M().Torifuda[other] == 0) Take(other);  // a wrong touch: the reading goes on
      }
      at(120000);
      ++takenComputer;
    }
    if (position == 1 || position == 40) shoot(std::to_string(position) + "-marked");
  }
  EXPECT_FALSE(M().Playing);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  EXPECT_EQ(M().HitA, takenA - (M().MissA));
  // A computer's wrong touch costs it a card, as a player's does.
  EXPECT_LE(M().HitCom, takenComputer);
  EXPECT_GE(M().HitCom, takenComputer - 3);
  EXPECT_EQ(takenA + takenB + takenComputer, 40);
  std::vector<ReadingLine> lines;
  z().study.Study->ForEachReading([&](const ReadingLine& l) { lines.push_back(l); });
  ASSERT_EQ(lines.size(), 40u);
  for (const ReadingLine& l : lines) {
    EXPECT_EQ(l.practice, kKimarijiPractice);
    EXPECT_TRUE(l.kimarijiMs.has_value()) << "reading " << l.position;
    if (l.taker == 1) {
      EXPECT_EQ(*l.kimarijiMs, 100);
    } else if (l.taker == 2) {
      EXPECT_LT(*l.kimarijiMs, 0);
    }
    if (l.taker == 3) {
      EXPECT_GE(*l.kimarijiMs, 100) << "no person answers sooner";
    }
  }
  std::vector<MatchRecord> matches = z().study.Study->MatchesOf(z().options.NameA, StudyFilter());
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_TRUE(matches[0].finished);
  if (shots != nullptr) {
    z().study.StatsItem->Trigger();
    tk::test::ShowActive(z().study.StatsWindow);
    tk::test::PaintPending();
    tk::test::Save(tk::test::Shown(z().study.StatsWindow), std::string(shots) + "/stats.png");
  }
}
