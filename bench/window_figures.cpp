// Screenshots of every window of the game as a player meets them, for looking at a screen
// size or a desktop theme (run it from a start folder holding the data skeleton, under a
// display of the size wanted):
//   window_figures DIR [fit]
//                        plays one match at the strongest computer, so that the study
//                        record has something to show, then saves what the whole screen
//                        shows with each window and panel open, as PNG files in DIR; with
//                        "fit" the record holds 画面に合わせる first (run it at the scale that
//                        fits, QT_SCALE_FACTOR and UTA_STARTED_SCALE, as the game restarts).
#include <cstdlib>
#include <string>

#include "app/board/board_area.h"
#include "app/main.h"
#include "app/options/control_panel.h"
#include "app/stats/study.h"
#include "app/stats/stats_window.h"
#include "bench/whole_match.h"
#include "game/practice_reading.h"
#include "tests/support/testing.h"
#include "toolkit/application.h"
#include "toolkit/first_paint.h"
#include "toolkit/random.h"
#include "records/study_record.h"
#include "toolkit/timer.h"

namespace {

void SaveScreen(const std::string& path) {
  tk::test::PaintPending();
  tk::test::RunEventsFor(150);  // the window manager's moves, if there is one
  tk::test::Save(tk::test::WholeScreen(), path);
}

void SaveFigures(TZashiki& z, const std::string& dir, bool fit) {
  if (fit && z.study.Study) {
    z.study.Study->SetFitToScreen(true);
    z.study.FitToScreen = true;
  }
  tk::RandSeed(99);
  z.timers.TimerP->Fire();  // the first game
  SaveScreen(dir + "/01-dealt.png");
  z.options.Tsuyosa = 1;
  StartMatch(z);
  PlayToTheEnd(z);
  // A reading with its answer shown, the strength's name beside the gauge.
  StartMatch(z);
  for (int i = 0; i < 48 && z.match.State().Playing; ++i) {
    z.timers.TimerPTimer(nullptr);
  }
  SaveScreen(dir + "/02-reading.png");
  z.side.BtnHudaClick(nullptr);
  // The kimariji practice's reader with an eight-kana phrase in its second column.
  z.side.DrawPracticeReader(PracticeReadingOf(77, 2, UnreadPoems({})), 99, true);
  SaveScreen(dir + "/03-practice-reader.png");
  z.side.BtnHudaClick(nullptr);
  z.resultsScreen.SBtnResClick(nullptr);
  SaveScreen(dir + "/04-results.png");
  z.resultsScreen.PanelResult->Hide();
  z.instructions.N11Click(nullptr);
  SaveScreen(dir + "/05-instructions.png");
  z.instructions.N15Click(nullptr);
  SaveScreen(dir + "/06-keys.png");
  z.instructions.PageKEY->SetActivePage(z.instructions.KTabSheetCon);
  SaveScreen(dir + "/07-about.png");
  z.instructions.PageKEY->SetActivePage(z.instructions.TabSheetFeatures);
  z.instructions.PageKEYChange(nullptr);  // at the instructions' size, as a click makes it
  SaveScreen(dir + "/07b-features.png");
  z.instructions.SpeedButton3Click(nullptr);
  z.range.N18Click(nullptr);
  SaveScreen(dir + "/08-range.png");
  z.range.PnlOfSetClick(nullptr);
  z.registration.N19Click(nullptr);
  SaveScreen(dir + "/09-registration.png");
  z.registration.BBtnOKClick(nullptr);
  z.registration.N10Click(nullptr);
  SaveScreen(dir + "/10-control-panel.png");
  z.Cpanel->Hide();
  z.study.StatsItemClick(nullptr);
  if (z.study.StatsWindow != nullptr) z.study.StatsWindow->ChosenPoem->ShowPoem(57);
  SaveScreen(dir + "/11-stats.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const bool fit = argc == 3 && std::string(argv[2]) == "fit";
  tk::Application app(argc, argv);
  TZashiki Zashiki;
  Zashiki.Show();
  const std::string dir = argv[1];
  tk::AfterFirstPaint(&Zashiki, [&Zashiki, dir, fit] {
    SaveFigures(Zashiki, dir, fit);
    std::_Exit(0);
  });
  return app.Run();
}
