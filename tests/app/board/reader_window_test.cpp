// The reader display and the time gauge drawn on the real window.
#include "app/board/board_area.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"

namespace {

// Drives the reader display and the time gauge of a started game and checks what lands on their
// canvases, as recorded draw calls or as pixels. SetUp deals a game with known slots, then turns
// recording on and forgets the sounds, so a test sees only its own drawing and cues. The tests set
// YomiTick and the options directly, call Ques, ShowVerse or Life, and read back texts, commands,
// interval and pixels.
class ReaderTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TZashiki& z = Start();
    FirstTick();
    z.range.RGSquiz->SetItemIndex(1);
    z.side.BtnHudaClick(nullptr);  // poem s in slot s
    z.side.IU->GetCanvas().SetRecording(true);
    ForgetSounds(z);
  }
  // Hands over the texts drawn since the last read and empties the whole recording, rectangles
  // included, so two readings never mix in one count.
  std::vector<tk::DrawCall> Texts() {
    std::vector<tk::DrawCall> t;
    for (const auto& c : game->side.IU->GetCanvas().Calls())
      if (c.kind == tk::DrawCall::Text) t.push_back(c);
    game->side.IU->GetCanvas().Calls().clear();
    return t;
  }
};

}  // namespace

TEST_F(ReaderTest, UpperVerseInThreeColumnsAtTickThirty) {
  TZashiki& z = *game;
  TestPosition(z.match).YomiTick = 30;
  z.side.Ques(1);
  auto t = Texts();
  ASSERT_EQ(t.size(), 18u);
  // Steps of 36 from 8, so the fifth character is at 8 + 4 * 36 = 152. Each further column starts
  // one step lower and 31 to the left: (74, 8), (43, 44), (12, 80).
  int ys[5] = {8, 44, 80, 116, 152};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t[i].x1, 74);
    EXPECT_EQ(t[i].y1, ys[i]);
  }
  EXPECT_EQ(t[5].x1, 43);
  EXPECT_EQ(t[5].y1, 44);
  EXPECT_EQ(U8(t[5].text), "か");
  EXPECT_EQ(t[12].x1, 12);
  EXPECT_EQ(t[12].y1, 80);
  EXPECT_EQ(U8(t[12].text), "苫");
  EXPECT_EQ(t[0].fontSize, 20);
  EXPECT_EQ(z.board.LineStep, 36);
  EXPECT_EQ(z.match.Interval(), 900);
  EXPECT_EQ(Commands(z, z.sounds.MPly1), (std::vector<std::string>{"play", "play", "play"}))
      << "one cue per phrase";
}

TEST_F(ReaderTest, StageBoundaries) {
  TZashiki& z = *game;
  struct {
    int tick;
    std::size_t characters;
  } table[] = {{0, 5}, {14, 5}, {15, 12}, {29, 12}, {30, 18}, {45, 18}};
  // Ticks 14 and 15, then 29 and 30, stand on either side of a new column: 5 characters, 5 + 7 =
  // 12, 12 + 6 = 18.
  for (auto row : table) {
    TestPosition(z.match).YomiTick = row.tick;
    z.side.Ques(1);
    EXPECT_EQ(Texts().size(), row.characters) << "tick " << row.tick;
  }
}

TEST_F(ReaderTest, EveryCallRedrawsFromACleanDisplay) {
  TZashiki& z = *game;
  TestPosition(z.match).YomiTick = 30;
  z.side.Ques(1);
  TestPosition(z.match).YomiTick = 0;
  z.side.Ques(2);
  tk::Canvas& u = z.side.IU->GetCanvas();
  const auto& calls = u.Calls();
  // Searched from the back to get the latest clear. Texts() would have dropped the rectangles, so
  // the calls are read directly.
  auto clear = std::find_if(calls.rbegin(), calls.rend(),
                            [](const tk::DrawCall& c) { return c.kind == tk::DrawCall::Rect; });
  ASSERT_NE(clear, calls.rend());
  EXPECT_EQ(clear->x2, 120);
  EXPECT_EQ(clear->y2, 400);
  EXPECT_EQ(u.Pixel(20, 100), tk::clWindow) << "the third column of poem 1 is gone";
}

TEST_F(ReaderTest, OutOfRangeSlotLeavesAnEmptyDisplay) {
  TZashiki& z = *game;
  z.options.Tsuyosa = 2;
  TestPosition(z.match).YomiTick = 30;
  z.match.ShowVerse(0);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Commands(z, z.sounds.MPly1), (std::vector<std::string>{"play"}))
      << "the cue sounds once";
  EXPECT_EQ(z.match.Interval(), 600) << "the pace is set before the check";
  z.match.ShowVerse(101);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(ReaderTest, LowerVerseFormsAndAnUnknownForm) {
  TZashiki& z = *game;
  z.options.Keisiki = 2;
  TestPosition(z.match).YomiTick = 30;
  z.match.ShowVerse(1);
  auto t = Texts();
  EXPECT_EQ(t.front().x1, 68);
  EXPECT_EQ(U8(t.front().text), "わ");
  for (const auto& c : t) EXPECT_NE(c.x1, 0) << "a lower verse never reaches the third column";
  EXPECT_EQ(z.match.Interval(), 1200);
  // Has to follow the reading in form 2, whose 1200 is the period expected to remain.
  z.options.Keisiki = 5;
  z.match.ShowVerse(1);
  t = Texts();
  EXPECT_EQ(t.front().x1, 66);
  EXPECT_EQ(z.match.Interval(), 1200) << "an unknown form keeps the period";
}

// Block n covers x from 4n - 4 to 4n + 3 with a black edge at both ends: block 60 runs from 236 to
// 243, block 61 from 240 to 247. Block 0 begins at -4, so its left edge is off the canvas and
// pixel 0 is already red.
TEST_F(ReaderTest, GaugeBlocksOverlapByHalfAndClipAtTheEdge) {
  TZashiki& z = *game;
  tk::Canvas& g = z.strip.IT->GetCanvas();
  z.strip.Life(0);
  EXPECT_EQ(g.Pixel(0, 4), tk::clRed);
  EXPECT_EQ(g.Pixel(3, 4), tk::clBlack) << "the right edge of block 0";
  EXPECT_EQ(g.Pixel(4, 4), tk::clWhite);
  z.strip.Life(1);
  EXPECT_EQ(g.Pixel(3, 4), tk::clRed) << "block 1 covers the edge of block 0";
  z.strip.Life(60);
  EXPECT_EQ(g.Pixel(236, 4), tk::clBlack);
  EXPECT_EQ(g.Pixel(240, 4), tk::clRed);
  EXPECT_EQ(g.Pixel(243, 4), tk::clBlack);
  EXPECT_EQ(g.Pixel(244, 4), tk::clWhite) << "outside the cleared gauge, the picture is untouched";
  z.strip.ClearGauge();
  z.strip.Life(61);
  EXPECT_EQ(g.Pixel(240, 4), tk::clBlack);
  EXPECT_EQ(g.Pixel(244, 4), tk::clRed) << "block 61 is cut at the right edge";
  z.strip.ClearGauge();
  z.strip.Life(63);
  EXPECT_EQ(g.Pixel(243, 4), tk::clBlack) << "block 63 is out of sight: the gauge's own outline";
  EXPECT_EQ(g.Pixel(242, 4), tk::clWhite);
}
