// A new game on the real window: layout per screen size, the drawn board, the preview.
#include <tuple>
#include <vector>

#include "game/board_layout.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace {

// Picks the recorded texts whose starting point lies in the rectangle. The upper bounds are
// exclusive, so a text starting at x = 80 belongs to the second column and not to the first. The
// calls are copied, so the result outlives a cleared log.
std::vector<tk::DrawCall> TextsAt(tk::Canvas& c, int xMin, int xMax, int yMin, int yMax) {
  std::vector<tk::DrawCall> found;
  for (const tk::DrawCall& call : c.Calls())
    if (call.kind == tk::DrawCall::Text && call.x1 >= xMin && call.x1 < xMax && call.y1 >= yMin &&
        call.y1 < yMax)
      found.push_back(call);
  return found;
}

class BoardTest : public GameTest {
 protected:
  // Reuses the window if the test has already started one, so a second call in the same test
  // changes the size of the same game and references taken after the first call are still used.
  TZashiki& NewGame(int size, bool sortedCards = false) {
    TZashiki& z = game ? *game : Start();
    z.options.GamenSize = size;
    z.range.RGSquiz->SetItemIndex(sortedCards ? 1 : 0);
    // A changed size reaches the control panel in a first new game, which deals again
    // inside itself; the game drawn below is then a single one.
    z.side.BtnHudaClick(nullptr);
    // Dropping the calls of the settling game here, just before the last deal, leaves one whole
    // drawing in the log. Recording stays on afterwards for tests that draw again.
    z.board.IG->GetCanvas().Calls().clear();
    z.board.IG->GetCanvas().SetRecording(true);
    z.side.BtnHudaClick(nullptr);
    return z;
  }
};

}  // namespace

// FirstTick() is the fixture's helper, while z.FirstTick is the window's own flag, which has to be
// down once the tick has run. The figures are those of size 3: a width of 802 is ten columns of 80
// plus a closing bar of two pixels.
TEST_F(BoardTest, FirstTickDealsDrawsAndStopsTheTimer) {
  TZashiki& z = Start();
  FirstTick();
  EXPECT_FALSE(z.FirstTick);
  EXPECT_EQ(z.timers.TimerP->Interval(), 0);
  EXPECT_EQ(z.match.State().QuesMax, 40);
  EXPECT_EQ(z.side.LabelN->Caption(), "1");
  EXPECT_EQ(z.board.IG->Width(), 802);
  EXPECT_EQ(z.board.IG->Height(), 680);
  EXPECT_EQ(z.ClientHeight(), 716);
  EXPECT_EQ(z.board.Col2Drop, 27);
  EXPECT_TRUE(z.side.ImgS->Visible());
}

TEST_F(BoardTest, WorkedExampleOfPoemOneInSlotOne) {
  TZashiki& z = NewGame(3, true);
  ASSERT_EQ(z.match.State().HudaNo[1], 1);
  auto calls = TextsAt(z.board.IG->GetCanvas(), 0, 80, 0, 160);
  std::vector<std::pair<int, int>> points;
  std::string text;
  for (const auto& c : calls) {
    points.push_back({c.x1, c.y1});
    text += U8(c.text);
    EXPECT_EQ(U8(c.fontName), "ＤＦ行書体");
    EXPECT_EQ(c.fontSize, 14);
    EXPECT_EQ(c.brushStyle, tk::BrushStyle::Clear);
  }
  // The six characters of the first phrase, its wide space included, start at y = 4 and step by
  // the line step of 17 down to 89. The second column stands 26 pixels further left and starts
  // Col2Drop lower, 4 + 27 = 31, and its seven characters end at 31 + 6 * 17 = 133.
  std::vector<std::pair<int, int>> expected = {{46, 4},  {46, 21}, {46, 38}, {46, 55}, {46, 72},
                                               {46, 89}, {20, 31}, {20, 48}, {20, 65}, {20, 82},
                                               {20, 99}, {20, 116}, {20, 133}};
  EXPECT_EQ(points, expected);
  EXPECT_EQ(text, "わが衣手は　露にぬれつつ　");
}

TEST_F(BoardTest, ClosingBarsShowOnlyAtTheLargestSize) {
  TZashiki& z = NewGame(3);
  tk::Canvas& c = z.board.IG->GetCanvas();
  EXPECT_EQ(c.Pixel(800, 100), tk::clBtnFace) << "two pixels of the bar at x = 800";
  EXPECT_EQ(c.Pixel(801, 100), tk::clBtnFace);
  EXPECT_EQ(c.Pixel(100, 641), tk::clBtnFace) << "the bar at y = 640";

  // The same canvas is now 640 wide, exactly ten cells of 64. The last inner bar is at 9 * 64 =
  // 576, and a closing bar at 640 would already lie outside the picture.
  NewGame(1);
  EXPECT_EQ(c.Width(), 640);
  EXPECT_EQ(c.Height(), 480);
  EXPECT_EQ(z.board.CellW, 64);
  EXPECT_EQ(c.Pixel(576, 200), tk::clBtnFace) << "the last inner bar";
  EXPECT_EQ(c.Pixel(639, 200), tk::clWindow) << "no closing bar at the right edge";
  EXPECT_EQ(c.Pixel(300, 479), tk::clWindow) << "no closing bar at the bottom";
  EXPECT_FALSE(z.side.ImgS->Visible());
  EXPECT_EQ(z.ClientHeight(), 550);
}

// Both games use the sorted cards, since the boards can be equal only if the same cards lie in the
// same slots. Pixels are sampled on every third row, and comparing the recorded calls covers what
// falls between those rows.
TEST_F(BoardTest, SizesOneAndTwoDrawTheSameBoard) {
  TZashiki& z = NewGame(1, true);
  tk::Canvas& c = z.board.IG->GetCanvas();
  std::vector<tk::Color> one;
  for (int y = 0; y < c.Height(); y += 3)
    for (int x = 0; x < c.Width(); ++x) one.push_back(c.Pixel(x, y));
  auto shapes = [&c] {
    std::vector<std::tuple<int, int, int, int, int, Text>> out;
    for (const auto& call : c.Calls())
      out.emplace_back(call.kind, call.x1, call.y1, call.x2, call.y2, call.text);
    return out;
  };
  // Kept as a copy because the next NewGame clears the log; the lambda reads the canvas by
  // reference, so its second call sees the second drawing.
  auto callsOne = shapes();
  NewGame(2, true);
  std::vector<tk::Color> two;
  for (int y = 0; y < c.Height(); y += 3)
    for (int x = 0; x < c.Width(); ++x) two.push_back(c.Pixel(x, y));
  EXPECT_EQ(one, two);
  EXPECT_EQ(callsOne, shapes());
  EXPECT_EQ(z.side.PanelSub->Left(), 660);
  EXPECT_EQ(z.side.BtnExit->Height(), 60);
}

// Recorded calls show only that a text was asked for, so this test looks at the pixels themselves.
// The scanned strip, x from 40 to 79, holds the first text column of slot 1, which starts at x =
// 46.
TEST_F(BoardTest, CardTextIsDrawnInBlackOnTheCards) {
  TZashiki& z = NewGame(3, true);
  tk::Canvas& c = z.board.IG->GetCanvas();
  int dark = 0;
  for (int y = 4; y < 160; ++y)
    for (int x = 40; x < 80; ++x)
      if (c.Pixel(x, y) == tk::clBlack) ++dark;
  EXPECT_GT(dark, 20) << "the glyphs of slot 1 reach the pixels";
}

// Sizes run from 1 to 3: 7 gets the figures of size 3, and 0 those of size 1.
TEST_F(BoardTest, DamagedScreenSizeTakesTheNearestLayout) {
  TZashiki& z = NewGame(7);
  EXPECT_EQ(z.board.IG->Width(), 802);
  EXPECT_EQ(z.board.LineStep, 17);
  EXPECT_EQ(z.board.CellW, 80);
  NewGame(0);
  EXPECT_EQ(z.board.IG->Width(), 640);
  EXPECT_EQ(z.board.LineStep, 13);
  EXPECT_EQ(z.board.CellW, 64);
}

TEST_F(BoardTest, NewGameResetsTheMatch) {
  TZashiki& z = NewGame(3);
  // TestPosition gives write access to the state that State() only shows. Each field gets a value
  // a fresh game does not have, so a field the reset forgets keeps it and fails below.
  TestPosition(z.match).PointA = 30;
  TestPosition(z.match).HitCom = 3;
  TestPosition(z.match).QuesNo = 12;
  TestPosition(z.match).Torifuda[5] = 1;
  TestPosition(z.match).Playing = true;
  z.resultsScreen.MemoOte->Add("x");
  z.options.Tsuyosa = 5;
  const std::vector<tk::Label*> scores = {z.strip.LblA,    z.strip.LblB,    z.strip.LblC,
                                          z.strip.LabelTA, z.strip.LabelTB, z.strip.LabelTC};
  // The labels already read " 0" at start-up, so without another caption here the check below
  // would pass even if the new game left them alone.
  for (tk::Label* label : scores) label->SetCaption(" 7");
  NewGame(3);
  EXPECT_EQ(z.match.State().PointA, 0);
  EXPECT_EQ(z.match.State().HitCom, 0);
  // The question number restarts at 1, unlike the counters around it, which restart at 0.
  EXPECT_EQ(z.match.State().QuesNo, 1);
  EXPECT_EQ(z.match.State().Torifuda[5], 0);
  EXPECT_FALSE(z.match.State().Playing);
  EXPECT_EQ(z.resultsScreen.MemoOte->Count(), 0);
  EXPECT_EQ(z.match.State().DecoyWait, 10);
  for (tk::Label* label : scores) EXPECT_EQ(label->Caption(), " 0") << "every side's score";
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "赤ちゃん");
}

TEST_F(BoardTest, ClickBeforeAMatchPreviewsTheWholeVerse) {
  TZashiki& z = NewGame(3, true);
  tk::Canvas& u = z.side.IU->GetCanvas();
  u.SetRecording(true);
  // Comes after the new game and right before the click, so that the commands compared below are
  // the click's own.
  ForgetSounds(z);
  tk::test::MouseDown(z.board.IG, 85, 10);  // slot 2
  EXPECT_EQ(z.match.State().YomiTick, 30);
  std::string shown;
  for (const auto& c : u.Calls())
    if (c.kind == tk::DrawCall::Text) shown += U8(c.text);
  // The verse is drawn in pieces, so the texts are joined in drawing order before they are
  // compared with the whole verse.
  EXPECT_EQ(shown, U8(z.Uta[z.match.State().HudaNo[2]][1]));
  EXPECT_EQ(Commands(z, z.sounds.MPly1), (std::vector<std::string>{"play", "play", "play"}))
      << "the reading cue sounds once per phrase";
  EXPECT_TRUE(Commands(z, z.sounds.MPly2).empty()) << "no take sound outside a match";
  EXPECT_EQ(z.match.State().PointA, 0);
  EXPECT_EQ(z.match.State().Torifuda[2], 0);
}

TEST_F(BoardTest, AStrayPoemInTheDealEndsTheBoardSilentlyWithWhatWasDrawn) {
  TZashiki& z = NewGame(3, true);
  tk::Canvas& c = z.board.IG->GetCanvas();
  // Without this the texts of NewGame's complete board would still be in the log, and slots 12 and
  // 13 would seem drawn. With ten slots a row, slot 11 opens the second row at y = 160, and slots
  // 12 and 13 span x from 80 to 239.
  c.Calls().clear();
  TestPosition(z.match).HudaNo[12] = 0;  // the checked poem table has no poem 0
  z.board.DrawBoardQuietly();
  EXPECT_FALSE(TextsAt(c, 0, 80, 160, 320).empty()) << "slot 11, before it, is drawn";
  EXPECT_TRUE(TextsAt(c, 80, 240, 160, 320).empty()) << "slots 12 and 13 are not";
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "nothing is reported";
}
