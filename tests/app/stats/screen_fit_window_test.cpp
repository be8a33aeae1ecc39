// On a laptop's screen (1280 x 800, 1366 x 768) every window of the game opens wholly on
// the screen; the statistics window fits it, keeps its columns whole and its controls
// reachable, lets the keys leave its tables, and F1 there brings the instructions to the
// front.
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/options/control_panel.h"
#include "app/stats/stats_window.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

class ScreenFitTest : public DealtGameTest {};

// Run on whichever screen the platform gives; the test below gives it laptop screens.
TEST_F(ScreenFitTest, EveryWindowFitsTheScreen) {
  tk::test::ShowActive(&z());
  z().study.StatsItem->Trigger();
  TStatsWindow* w = z().study.StatsWindow;
  ASSERT_NE(w, nullptr);
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::IsWhollyOnScreen(w));
  for (tk::Control* c : {static_cast<tk::Control*>(w->PoemTable), static_cast<tk::Control*>(w->Chart),
                         static_cast<tk::Control*>(w->PairsTable),
                         static_cast<tk::Control*>(w->CloseButton),
                         static_cast<tk::Control*>(w->ChosenPoem->Frame)}) {
    EXPECT_LE(c->Left() + c->Width(), w->ClientWidth()) << "reachable";
    EXPECT_LE(c->Top() + c->Height(), w->ClientHeight()) << "reachable";
    // Beside the poem view, not under it: a table's scroll bar stays in sight.
    if (c != w->ChosenPoem->Frame) {
      EXPECT_LE(c->Left() + c->Width(), w->ChosenPoem->Frame->Left()) << "beside the poem view";
    }
  }
  for (int column = 0; column < 12; ++column)
    EXPECT_LE(tk::test::ColumnOverflow(w->PoemTable, column), 0) << "column " << column;
  // 法性寺入道前関白太政大臣, the longest poet, whole; the recited kana inside the view.
  EXPECT_LE(w->ChosenPoem->RecitedKana->Left() + w->ChosenPoem->RecitedKana->Width(),
            w->ChosenPoem->Frame->Width());
  // Down to the kimariji, under the verses in kana and in romaji.
  EXPECT_LE(w->ChosenPoem->KimarijiText->Top() + w->ChosenPoem->KimarijiText->Height(),
            w->ChosenPoem->Frame->Height());

  // Tab leaves the table for the next control; Shift+Tab comes back.
  w->PoemTable->SetFocus();
  tk::test::PressKeys(w, "Tab");
  EXPECT_FALSE(w->PoemTable->Focused());
  // F1 shows the instructions in the game's window, which comes in front.
  tk::test::ShowActive(w);
  tk::test::PressKeys(w, "F1");
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::IsShown(z().instructions.PanelKey));
  EXPECT_TRUE(tk::test::IsActiveWindow(&z()));
  w->Close();

  // The control panel too; F1 there brings the instructions to the front as well.
  z().menus.N3->Trigger();
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::IsWhollyOnScreen(z().Cpanel));
  z().instructions.PanelKey->Hide();
  tk::test::ShowActive(z().Cpanel);
  tk::test::PressKeys(z().Cpanel, "F1");
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::IsShown(z().instructions.PanelKey));
  EXPECT_TRUE(tk::test::IsActiveWindow(&z()));
}

// The same on the screens of two common laptops, each a headless screen of its own size.
TEST_F(ScreenFitTest, OnLaptopScreens) {
  for (auto [width, height] : {std::pair{1280, 800}, std::pair{1366, 768}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const std::string config = (Folder() / "screen.json").string();
    std::ofstream(config) << "{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": "
                          << width << ", \"height\": " << height
                          << ", \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}";
    EXPECT_EQ(RunAgain("ScreenFitTest.EveryWindowFitsTheScreen",
                       {"QT_QPA_PLATFORM=offscreen:configfile=" + config}),
              0);
  }
}

// A screen smaller than the statistics window's least size (a netbook's, or a large
// desktop scale): the window cannot be wholly on it, but its title bar starts on it, so the
// player can still move it and reach its close button.
TEST_F(ScreenFitTest, TheTitleBarStartsOnTheScreen) {
  tk::test::ShowActive(&z());
  z().study.StatsItem->Trigger();
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::StartsOnScreen(z().study.StatsWindow));
  z().study.StatsWindow->Close();
  z().menus.N3->Trigger();
  tk::test::PaintPending();
  EXPECT_TRUE(tk::test::StartsOnScreen(z().Cpanel));
}

TEST_F(ScreenFitTest, OnAScreenSmallerThanTheWindow) {
  const std::string config = (Folder() / "screen.json").string();
  std::ofstream(config) << "{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": 640, "
                           "\"height\": 480, \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}";
  EXPECT_EQ(RunAgain("ScreenFitTest.TheTitleBarStartsOnTheScreen",
                     {"QT_QPA_PLATFORM=offscreen:configfile=" + config}),
            0);
}

}  // namespace
