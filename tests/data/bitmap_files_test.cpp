// The BMP encoder and the pictures in Bmp1 and Bmp2.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/bmp_file.h"
#include "tests/data/file_readers.h"
#include "tests/data/temporary_folder.h"

namespace skeleton_test {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kWhite{255, 255, 255};

// The u8 literals make fs::path take the names as UTF-8, whatever narrow encoding the platform
// uses. A file that cannot be opened throws, which gtest reports as a failure of the calling test.
Bitmap Sprite(const char8_t* name) {
  return ReadBitmap(ReadFileBytes(GeneratedSkeleton() / u8"Bmp2" / name));
}

// Compares the header with both the caller's width and height and the real length of the file, so
// a header that agrees with itself but not with the bytes on disk still fails. The 54 bytes before
// the pixels are a 14-byte file header and the 40-byte info header.
void ExpectWellFormed(const Bitmap& bmp, int width, int height, std::size_t file_size) {
  // Rounds a row up to a multiple of four bytes, as BMP requires: width 2 gives 6 bytes, (6 + 3) /
  // 4 * 4 = 8, while width 20 gives 60 and stays 60.
  const std::uint32_t row = (width * 3 + 3) / 4 * 4;
  EXPECT_EQ(bmp.signature, "BM");
  EXPECT_EQ(bmp.file_size, file_size);
  EXPECT_EQ(bmp.pixel_offset, 54u);
  EXPECT_EQ(bmp.info_size, 40u);
  EXPECT_EQ(bmp.width, width);
  EXPECT_EQ(bmp.height, height);  // positive: bottom-up rows
  EXPECT_EQ(bmp.planes, 1u);
  EXPECT_EQ(bmp.bits_per_pixel, 24u);
  EXPECT_EQ(bmp.compression, 0u);
  EXPECT_EQ(bmp.image_size, row * height);
  EXPECT_EQ(file_size, 54 + row * height);
  EXPECT_TRUE(std::all_of(bmp.padding.begin(), bmp.padding.end(), [](auto b) { return b == 0; }));
}

TEST(BmpEncoder, StoresRowsBottomUpInBlueGreenRedWithZeroPadding) {
  skeleton::Picture picture(2, 2);
  picture.At(0, 0) = {1, 2, 3};
  picture.At(1, 0) = {4, 5, 6};
  picture.At(0, 1) = {7, 8, 9};
  picture.At(1, 1) = {10, 11, 12};
  const skeleton::Bytes bytes = skeleton::EncodeBmp(picture);
  // Fatal on mismatch, because the next line takes an iterator 54 bytes in and must not step past
  // the end.
  ASSERT_EQ(bytes.size(), 54u + 2 * 8);
  const skeleton::Bytes pixels(bytes.begin() + 54, bytes.end());
  // Each 6-byte row is padded to 8; the bottom row (y = 1) comes first.
  EXPECT_EQ(pixels, skeleton::Bytes({9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
  const Bitmap read = ReadBitmap(Bytes(bytes.begin(), bytes.end()));
  ExpectWellFormed(read, 2, 2, bytes.size());
}

TEST(Sprites, AreTwentyByTwentyTwentyFourBitBitmaps) {
  for (const char8_t* name : {u8"Lme.bmp", u8"Ume.bmp", u8"Rme.bmp", u8"Dme.bmp", u8"Lyou.bmp",
                              u8"Uyou.bmp", u8"Ryou.bmp", u8"Dyou.bmp", u8"Back.bmp"}) {
    // SCOPED_TRACE cannot print char8_t text, so the name is viewed as plain char; it tells which
    // sprite a failure belongs to.
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    const fs::path path = GeneratedSkeleton() / u8"Bmp2" / name;
    ExpectWellFormed(ReadBitmap(ReadFileBytes(path)), 20, 20, fs::file_size(path));
  }
}

TEST(Sprites, BackgroundTileIsPlainWhite) {
  const Bitmap back = Sprite(u8"Back.bmp");
  // all_of is true for an empty range, and ReadBitmap leaves pixels empty for a format it does not
  // decode, so the count has to be established first.
  ASSERT_EQ(back.pixels.size(), 400u);
  EXPECT_TRUE(std::all_of(back.pixels.begin(), back.pixels.end(), [](Rgb c) { return c == kWhite; }));
}

// The limit is 705 out of 765, so near-white shades count as background: (240, 240, 240) sums to
// 720 and is not coloured, (230, 230, 230) sums to 690 and is.
bool Coloured(Rgb c) { return c.r + c.g + c.b < 3 * 255 - 60; }

struct Mean {
  double r = 0, g = 0, b = 0;
  int count = 0;
};

// Averages just the figure, since the white background would pull the channels together and hide
// the hue. With no coloured pixel the means stay 0 and the division is skipped; the caller's lower
// bound on count then reports the blank sprite.
Mean MeanOfColoured(const Bitmap& bmp) {
  Mean mean;
  for (Rgb c : bmp.pixels) {
    if (!Coloured(c)) continue;
    mean.r += c.r;
    mean.g += c.g;
    mean.b += c.b;
    ++mean.count;
  }
  if (mean.count > 0) {
    mean.r /= mean.count;
    mean.g /= mean.count;
    mean.b /= mean.count;
  }
  return mean;
}

TEST(Sprites, PlayerAIsBluePlayerBIsRedOnWhite) {
  // The flag says which channel must dominate: true for blue, false for red.
  const std::tuple<const char8_t*, bool> kCases[] = {
      {u8"Lme.bmp", true},   {u8"Ume.bmp", true},   {u8"Rme.bmp", true},   {u8"Dme.bmp", true},
      {u8"Lyou.bmp", false}, {u8"Uyou.bmp", false}, {u8"Ryou.bmp", false}, {u8"Dyou.bmp", false},
  };
  for (const auto& [name, blue] : kCases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(name));
    const Bitmap sprite = Sprite(name);
    const Mean mean = MeanOfColoured(sprite);
    // A figure, not a speck, and not filling the tile.
    EXPECT_GT(mean.count, 80);
    EXPECT_LT(mean.count, 300);
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}}) EXPECT_EQ(sprite.At(x, y), kWhite);
    if (blue) {
      // The margin of 60 levels demands a clear hue; a greyish figure with a slight tint would
      // fail.
      EXPECT_GT(mean.b, mean.r + 60);
    } else {
      EXPECT_GT(mean.r, mean.b + 60);
    }
  }
}

// Counts coloured pixels in the half-open band [from, to) across a 20-pixel tile. With columns
// set, a is x and b is y; otherwise the roles swap and the band consists of rows.
int ColouredInBand(const Bitmap& bmp, bool columns, int from, int to) {
  int count = 0;
  for (int a = from; a < to; ++a) {
    for (int b = 0; b < 20; ++b) count += Coloured(columns ? bmp.At(a, b) : bmp.At(b, a));
  }
  return count;
}

// The point of the figure is narrow and its back is round, so there are fewer coloured
// pixels near the edge it faces than near the opposite edge.
TEST(Sprites, EachPointsTheWayItsNameSays) {
  struct Case {
    const char8_t* name;
    bool horizontal;
    bool towards_high;  // faces right or down
  };
  const Case kCases[] = {
      {u8"Lme.bmp", true, false},   {u8"Rme.bmp", true, true},   {u8"Ume.bmp", false, false},
      {u8"Dme.bmp", false, true},   {u8"Lyou.bmp", true, false}, {u8"Ryou.bmp", true, true},
      {u8"Uyou.bmp", false, false}, {u8"Dyou.bmp", false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.name));
    const Bitmap sprite = Sprite(c.name);
    // The two bands are six pixels wide, 0 to 5 and 14 to 19. The middle eight are left out
    // because they say little about direction.
    const int low = ColouredInBand(sprite, c.horizontal, 0, 6);
    const int high = ColouredInBand(sprite, c.horizontal, 14, 20);
    // For a sprite facing right the point lies at high x, so the high band must hold fewer
    // coloured pixels; left and up reverse the comparison.
    if (c.towards_high) {
      EXPECT_LT(high, low);
    } else {
      EXPECT_LT(low, high);
    }
    // Thin in the other axis' extremes too: the figure is centred across its direction.
    EXPECT_EQ(ColouredInBand(sprite, !c.horizontal, 0, 2), 0);
    EXPECT_EQ(ColouredInBand(sprite, !c.horizontal, 18, 20), 0);
  }
}

TEST(Sprites, FacingsOfOnePlayerAreMirrorsAndTurnsOfEachOther) {
  for (const auto& [left, up, right, down] :
       {std::tuple{u8"Lme.bmp", u8"Ume.bmp", u8"Rme.bmp", u8"Dme.bmp"},
        std::tuple{u8"Lyou.bmp", u8"Uyou.bmp", u8"Ryou.bmp", u8"Dyou.bmp"}}) {
    const Bitmap l = Sprite(left), u = Sprite(up), r = Sprite(right), d = Sprite(down);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        // Fatal on the first differing pixel, so a wrong sprite gives one message with its
        // position instead of up to 400.
        ASSERT_EQ(l.At(x, y), r.At(19 - x, y)) << x << "," << y;
        ASSERT_EQ(u.At(x, y), d.At(x, 19 - y)) << x << "," << y;
        // Swapping x and y turns right into down, and with the two mirrors above this ties the
        // four facings together. A tip at r(19, 10) must reappear at l(0, 10), d(10, 19) and u(10,
        // 0).
        ASSERT_EQ(d.At(x, y), r.At(y, x)) << x << "," << y;
      }
    }
  }
  // The two players differ in more than colour: their marks have different shapes.
  auto shape = [](const Bitmap& bmp) {
    std::vector<bool> mask;
    for (Rgb c : bmp.pixels) mask.push_back(Coloured(c));
    return mask;
  };
  // The masks drop the hue and keep just which pixels are coloured, so a mere recolouring of one
  // player into the other would compare equal and fail here.
  EXPECT_NE(shape(Sprite(u8"Rme.bmp")), shape(Sprite(u8"Ryou.bmp")));
}

// The weights add up to 1, so the result stays on the 0 to 255 scale of the channels and white
// gives 255.
double Luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

TEST(Illustration, IsA129By157PictureOfADuskSky) {
  const fs::path path = GeneratedSkeleton() / u8"Bmp1" / u8"メコン.bmp";
  const Bitmap bmp = ReadBitmap(ReadFileBytes(path));
  // 129 * 3 = 387 bytes a row, so every row carries one padding byte.
  ExpectWellFormed(bmp, 129, 157, fs::file_size(path));
  ASSERT_EQ(bmp.padding.size(), 157u);

  // The set keeps one entry per distinct colour out of the 20253 pixels.
  std::set<std::tuple<int, int, int>> colours;
  for (Rgb c : bmp.pixels) colours.insert({c.r, c.g, c.b});
  EXPECT_GT(colours.size(), 1000u) << "a painted scene, not a few flat colours";

  // Dusk: the sky brightens from the zenith towards the horizon ...
  auto row_luminance = [&](int y) {
    double sum = 0;
    // Averages the leftmost 40 of the 129 columns, so whatever is painted further right does not
    // affect the comparison.
    for (int x = 0; x < 40; ++x) sum += Luminance(bmp.At(x, y));
    return sum / 40;
  };
  EXPECT_LT(row_luminance(2), row_luminance(40));
  EXPECT_LT(row_luminance(2) + 40, row_luminance(85));
  // ... and does so smoothly, without bands or noise, down to where the mountains rise.
  for (int y = 1; y < 44; ++y) {
    const Rgb above = bmp.At(5, y - 1);
    const Rgb here = bmp.At(5, y);
    // The limit covers the three channels together, for example a step of 4 in each. Fatal, so a
    // single band edge is reported once with its row.
    ASSERT_LE(std::abs(above.r - here.r) + std::abs(above.g - here.g) + std::abs(above.b - here.b), 12)
        << "row " << y;
  }
}

}  // namespace
}  // namespace skeleton_test
