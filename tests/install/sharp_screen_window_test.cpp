// On a high-density screen the board, the reader display and the gauge are drawn at the
// screen's own resolution, while every coordinate the game uses stays in game pixels.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"


namespace {

using tk::test::Screenshot;

int Luma(tk::Color c) {
  return (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000;
}

// Neighbouring pixels, side by side or one above the other, of strong contrast: the edges
// of the verses' strokes, the card outlines and the grid.
int SharpEdges(const Screenshot& s) {
  int edges = 0;
  for (int y = 0; y + 1 < s.height; ++y)
    for (int x = 0; x + 1 < s.width; ++x) {
      int here = Luma(s.At(x, y));
      if (std::abs(here - Luma(s.At(x + 1, y))) > 100) ++edges;
      if (std::abs(here - Luma(s.At(x, y + 1))) > 100) ++edges;
    }
  return edges;
}

// Blocks of 2 x 2 device pixels that are not one colour: detail finer than a game pixel,
// which no enlargement of a picture of game pixels has.
int MixedBlocks(const Screenshot& s) {
  int mixed = 0;
  for (int y = 0; y + 1 < s.height; y += 2)
    for (int x = 0; x + 1 < s.width; x += 2) {
      int a = Luma(s.At(x, y));
      if (std::abs(a - Luma(s.At(x + 1, y))) > 60 || std::abs(a - Luma(s.At(x, y + 1))) > 60 ||
          std::abs(a - Luma(s.At(x + 1, y + 1))) > 60)
        ++mixed;
    }
  return mixed;
}

// Two ways a picture of game pixels is enlarged: pixel doubling, and the smooth blending
// that blurs.
Screenshot Doubled(const Screenshot& s, bool smooth) {
  Screenshot big;
  big.width = s.width * 2;
  big.height = s.height * 2;
  big.pixels.resize(static_cast<std::size_t>(big.width) * big.height);
  auto channel = [](tk::Color c, int shift) { return static_cast<double>((c >> shift) & 0xFF); };
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) {
      tk::Color out;
      if (!smooth) {
        out = s.At(x / 2, y / 2);
      } else {
        double fx = std::clamp((x + 0.5) / 2 - 0.5, 0.0, s.width - 1.0);
        double fy = std::clamp((y + 0.5) / 2 - 0.5, 0.0, s.height - 1.0);
        int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        int x1 = std::min(x0 + 1, s.width - 1), y1 = std::min(y0 + 1, s.height - 1);
        double ax = fx - x0, ay = fy - y0;
        out = 0;
        for (int shift : {16, 8, 0}) {
          double top = channel(s.At(x0, y0), shift) * (1 - ax) + channel(s.At(x1, y0), shift) * ax;
          double bottom =
              channel(s.At(x0, y1), shift) * (1 - ax) + channel(s.At(x1, y1), shift) * ax;
          out |= static_cast<tk::Color>(std::lround(top * (1 - ay) + bottom * ay)) << shift;
        }
      }
      big.pixels[static_cast<std::size_t>(y) * big.width + x] = out;
    }
  return big;
}

// Game pixels whose colour, averaged over their device pixels, is far from the scale-1 one.
int FarPixels(const Screenshot& one, const Screenshot& two) {
  int far = 0;
  for (int y = 0; y < one.height; ++y)
    for (int x = 0; x < one.width; ++x) {
      int sum = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) sum += Luma(two.At(2 * x + dx, 2 * y + dy));
      if (std::abs(sum / 4 - Luma(one.At(x, y))) > 128) ++far;
    }
  return far;
}

class SharpScreenTest : public DealtGameTest {};

}  // namespace

// At whatever scale the screen has: each picture is shown device pixel for device pixel,
// and reading a point of its canvas reads the game pixel there.
TEST_F(SharpScreenTest, PicturesAreShownAtDeviceResolution) {
  tk::test::ShowActive(&z());
  for (tk::Image* picture : {z().board.IG, z().side.IU, z().strip.IT}) {
    double ratio = tk::test::PixelRatio(picture);
    tk::Canvas& c = picture->GetCanvas();
    Screenshot shot = tk::test::Grab(picture);
    ASSERT_EQ(c.Width(), picture->Width());
    ASSERT_EQ(c.Height(), picture->Height());
    ASSERT_EQ(shot.width, static_cast<int>(std::lround(c.Width() * ratio)));
    ASSERT_EQ(shot.height, static_cast<int>(std::lround(c.Height() * ratio)));
    int differing = 0;
    for (int y = 0; y < c.Height(); y += 3)
      for (int x = 0; x < c.Width(); x += 3)
        if (c.Pixel(x, y) != shot.At(static_cast<int>(x * ratio), static_cast<int>(y * ratio)))
          ++differing;
    EXPECT_EQ(differing, 0) << "of the picture " << c.Width() << " x " << c.Height();
  }
  if (const char* out = std::getenv("UTA_SCREENSHOT"))
    tk::test::Save(tk::test::Grab(z().board.IG), out);
}

TEST_F(SharpScreenTest, AtScaleTwoTheBoardHasTwiceTheEdgeDetail) {
  if (tk::test::PixelRatio(z().board.IG) != 1.0)
    GTEST_SKIP() << "compares a scale-2 run with scale 1";
  tk::test::ShowActive(&z());
  Screenshot one = tk::test::Grab(z().board.IG);
  std::string path = (Folder() / "board-at-scale-2.png").string();
  ASSERT_EQ(RunAgain("SharpScreenTest.PicturesAreShownAtDeviceResolution",
                     {"QT_SCALE_FACTOR=2", "UTA_SCREENSHOT=" + path}),
            0);
  Screenshot two = tk::test::LoadScreenshot(path);
  ASSERT_EQ(two.width, 2 * one.width);
  ASSERT_EQ(two.height, 2 * one.height);

  // The same board: cards, grid and verses where they were.
  EXPECT_LT(FarPixels(one, two), one.width * one.height / 200);

  int edgesOne = SharpEdges(one), edgesTwo = SharpEdges(two);
  int mixedTwo = MixedBlocks(two);
  ASSERT_GT(edgesOne, 1000) << "the board shows its cards";
  EXPECT_GE(edgesTwo, 2 * edgesOne * 9 / 10) << "scale 1: " << edgesOne;
  EXPECT_GE(mixedTwo, edgesOne / 4) << "detail finer than a game pixel";

  // Neither enlargement of the scale-1 board passes both.
  Screenshot blurred = Doubled(one, true), doubled = Doubled(one, false);
  EXPECT_LT(SharpEdges(blurred), 2 * edgesOne * 9 / 10);
  EXPECT_LT(MixedBlocks(doubled), edgesOne / 4);
  std::printf("edges at scale 1: %d, at scale 2: %d, blurred: %d; mixed blocks: %d, doubled: %d\n",
              edgesOne, edgesTwo, SharpEdges(blurred), mixedTwo, MixedBlocks(doubled));
}

TEST_F(SharpScreenTest, RatiosBetweenWholeNumbersShowAndReadTheSamePictures) {
  if (tk::test::PixelRatio(z().board.IG) != 1.0) GTEST_SKIP() << "runs itself at other ratios";
  int width = z().board.IG->Width(), height = z().board.IG->Height();
  for (double scale : {1.25, 1.5}) {
    std::string path = (Folder() / ("board-" + std::to_string(scale) + ".png")).string();
    EXPECT_EQ(RunAgain("SharpScreenTest.PicturesAreShownAtDeviceResolution",
                       {"QT_SCALE_FACTOR=" + std::to_string(scale), "UTA_SCREENSHOT=" + path}),
              0)
        << scale;
    // The screenshot shows that the run at this scale took place.
    Screenshot shot = tk::test::LoadScreenshot(path);
    EXPECT_EQ(shot.width, std::lround(width * scale));
    EXPECT_EQ(shot.height, std::lround(height * scale));
  }
}
