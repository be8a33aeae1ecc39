// 画面に合わせる, the control panel's fourth size: the 松 layout at the largest scale that
// fits the screen, kept in the study record, reached by starting the program afresh.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/options/control_panel.h"
#include "app/options/fit_screen.h"
#include "app/stats/study.h"
#include "game/board_layout.h"
#include "records/study_record.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/application.h"

namespace {

class FitScreenTest : public DealtGameTest {
 protected:
  // As the program starts: the record opened read-only, and started afresh if need be.
  static void StartAtTheScaleKept() {
    StudyRecord kept(StudyRecordIn("."), nullptr, StudyRecord::Access::ReadOnly);
    StartAtTheChosenScale(kept);
  }
  void SetUp() override {
    DealtGameTest::SetUp();
    tk::SetRestartHandler([this](double scale) { restartedAt = scale; });
  }
  void TearDown() override {
    tk::SetRestartHandler({});
    DealtGameTest::TearDown();
  }
  bool RecordSaysFit() {
    StudyRecord record((Folder() / "Data" / "学習記録.db").string(), [](const std::string&) {},
                       StudyRecord::Access::ReadOnly);
    return record.FitToScreen();
  }
  std::optional<double> restartedAt;
};

// On whichever screen the platform gives: the test below gives it a large one.
TEST_F(FitScreenTest, ChoosingItStartsAfreshAtTheScaleThatFits) {
  int w = 0, h = 0;
  tk::WorkArea(w, h);
  const double fits = FitScale(w, h);
  tk::RadioGroup* sizes = z().Cpanel->RGrpsize;
  ASSERT_EQ(sizes->Count(), 4) << "梅, 竹, 松 and 画面に合わせる";
  EXPECT_EQ(sizes->ItemIndex(), 2) << "a first run keeps 松";
  EXPECT_FALSE(RecordSaysFit());

  z().menus.N3->Trigger();
  tk::test::ClickItem(sizes, 3);
  EXPECT_TRUE(RecordSaysFit());
  EXPECT_EQ(z().options.GamenSize, 3) << "the settings file keeps 松";
  if (fits > 1) {
    ASSERT_TRUE(restartedAt.has_value());
    EXPECT_DOUBLE_EQ(*restartedAt, fits);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat"))
        << "the options are saved as 終了 saves them";
  } else {
    EXPECT_FALSE(restartedAt.has_value()) << "松 fits only at 1: nothing to start afresh";
  }
  // The next start, at the desktop's scale, starts afresh at the scale that fits.
  restartedAt.reset();
  StartAtTheScaleKept();
  EXPECT_EQ(restartedAt.has_value(), fits > 1);
}

TEST_F(FitScreenTest, OnAFullHdScreen) {
  const std::string config = (Folder() / "screen.json").string();
  std::ofstream(config) << "{\"screens\": [{\"name\": \"hd\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                           "\"height\": 1080, \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}";
  EXPECT_EQ(RunAgain("FitScreenTest.ChoosingItStartsAfreshAtTheScaleThatFits",
                     {"QT_QPA_PLATFORM=offscreen:configfile=" + config}),
            0);
}

// The next start at the scale that fits shows 画面に合わせる chosen, not 松, whose layout
// it draws, so that choosing 松 there is a change that starts afresh at the plain scale.
TEST_F(FitScreenTest, TheNextStartShowsTheChoiceKept) {
  z().study.Study->SetFitToScreen(true);
  game.reset();
  Start();
  FirstTick();
  tk::RadioGroup* sizes = z().Cpanel->RGrpsize;
  EXPECT_EQ(sizes->ItemIndex(), 3);
  EXPECT_EQ(z().options.GamenSize, 3);
  z().menus.N3->Trigger();
  tk::test::ClickItem(sizes, 2);
  EXPECT_FALSE(RecordSaysFit()) << "松 chosen: the plain scale from the next start";
  EXPECT_EQ(z().options.GamenSize, 3);
}

// Started afresh at the scale that fits, the program stays at it: the work area it sees
// is smaller by that scale, and the record still says 画面に合わせる.
TEST_F(FitScreenTest, AtTheScaleThatFitsNothingStartsAgain) {
  int w = 0, h = 0;
  tk::WorkArea(w, h);
  EXPECT_DOUBLE_EQ(FittingScale(), FitScale(static_cast<int>(w * tk::StartedScale()),
                                            static_cast<int>(h * tk::StartedScale())));
  if (tk::StartedScale() == 1.0) return;  // run plainly: the test below runs it scaled
  z().study.Study->SetFitToScreen(true);
  StartAtTheScaleKept();
  EXPECT_FALSE(restartedAt.has_value());
}

TEST_F(FitScreenTest, ScaledOnAFullHdScreen) {
  const std::string config = (Folder() / "screen.json").string();
  std::ofstream(config) << "{\"screens\": [{\"name\": \"hd\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                           "\"height\": 1080, \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}";
  EXPECT_EQ(RunAgain("FitScreenTest.AtTheScaleThatFitsNothingStartsAgain",
                     {"QT_QPA_PLATFORM=offscreen:configfile=" + config, "QT_SCALE_FACTOR=1.41",
                      "UTA_STARTED_SCALE=1.41"}),
            0);
}

}  // namespace
