// Under a dark desktop theme the game's own surfaces keep their colours and the desktop's
// surfaces (a button's face, a text field) carry the desktop's matching text colour, so
// every caption stays readable.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

int Luminance(tk::Color c) {
  return (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000;
}

// How far the text of a control stands out: the greatest difference in brightness between
// its commonest colour (its ground) and any pixel of the part [x0, x1) of its width.
int Contrast(tk::Control* control, double x0 = 0.0, double x1 = 1.0) {
  const tk::test::Screenshot shot = tk::test::Grab(control);
  std::map<tk::Color, int> counts;
  for (tk::Color c : shot.pixels) ++counts[c];
  const tk::Color ground =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; })
          ->first;
  int most = 0;
  for (int y = shot.height / 10; y < shot.height * 9 / 10; ++y)
    for (int x = static_cast<int>(shot.width * x0); x < static_cast<int>(shot.width * x1); ++x)
      most = std::max(most, std::abs(Luminance(shot.At(x, y)) - Luminance(ground)));
  return most;
}

class DarkDesktopTest : public GameTest {
 protected:
  void SetUp() override {
    tk::test::UseDarkDesktop(true);
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    tk::test::UseDarkDesktop(false);
  }
};

TEST_F(DarkDesktopTest, CaptionsOnTheDesktopsFacesStayReadable) {
  TZashiki& z = Start();
  tk::test::ShowActive(&z);  // controls take their fonts, and colours, when first shown
  FirstTick();
  z.instructions.N11Click(nullptr);
  tk::test::PaintPending();
  struct Case {
    const char* what;
    tk::Control* control;
    double x0, x1;  // the part of the width holding text, scroll bars left out
  } cases[] = {
      {"新歌会", z.side.BtnHuda, 0, 1},
      {"終了", z.side.BtnExit, 0, 1},
      {"開始", z.side.BtnStart, 0, 1},
      {"the instructions", z.instructions.MemoKihon, 0.05, 0.8},
  };
  for (const Case& c : cases) EXPECT_GE(Contrast(c.control, c.x0, c.x1), 120) << c.what;
  // The game's own surfaces keep their colours: the strip's names stay black on its face.
  EXPECT_EQ(tk::test::PaintedPixel(z.strip.PanelG, 2, 30), tk::clBtnFace);
  EXPECT_GE(Contrast(z.strip.PanelG), 120);
}

// The results screen's fields: the name typed in the desktop's colours, the maroon list of
// wrong touches on the white ground it was made for.
TEST_F(DarkDesktopTest, TheResultsScreensFieldsStayReadable) {
  TZashiki& z = Start();
  tk::test::ShowActive(&z);
  FirstTick();
  z.resultsScreen.MemoOte->Add(sj("1:誤　あらざらむ　このよのほかの"));
  z.resultsScreen.SBtnResClick(nullptr);
  z.resultsScreen.EditN->SetText(sj("業平"));
  tk::test::PaintPending();
  EXPECT_GE(Contrast(z.resultsScreen.EditN, 0.05, 0.8), 120) << "the name";
  tk::test::SelectPage(z.resultsScreen.PConRes, 2);
  tk::test::PaintPending();
  EXPECT_GE(Contrast(z.resultsScreen.MemoOte, 0.05, 0.8), 120) << "the wrong touches";
}

}  // namespace
