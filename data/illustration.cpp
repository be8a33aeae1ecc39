/*
 * Computes the river picture pixel by pixel from plain formulas, with no stored artwork and no
 * random numbers, so each run gives the same image. The public function samples the scene at
 * several points inside a pixel, averages the colours and rounds them through a dither. For each
 * point the scene tries its layers from near to far and takes the first that covers it. Positions
 * are in pixels with y growing downwards, so a smaller y is higher up.
 */
#include "data/illustration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skeleton {

namespace {

// Channels use the 0 to 255 scale but stay fractional through mixing and averaging; rounding
// earlier would leave the dither no fractions to spread.
struct Rgb {
  double r;
  double g;
  double b;
};

// Clamping t lets callers pass raw ratios: in Land a depth of 1.5 simply stays at the second
// colour.
Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// The edges may come in falling order: the moon's rim passes 10 and 9, so a distance of 9.5 gives
// 0.5 and anything within 9 gives 1.
double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

constexpr double kHorizon = 94.0;
constexpr double kMoonX = 90.0;
constexpr double kMoonY = 30.0;
constexpr double kMoonRadius = 9.5;

// Colour stops from the zenith down to the horizon: night indigo, violet, rose, gold.
Rgb SkyColour(double y) {
  struct Stop {
    double at;
    Rgb colour;
  };
  static constexpr std::array<Stop, 5> kStops{{
      {0.00, {26, 30, 76}},
      {0.35, {70, 58, 120}},
      {0.62, {150, 92, 140}},
      {0.85, {228, 140, 122}},
      {1.00, {250, 196, 128}},
  }};
  const double t = std::clamp(y / kHorizon, 0.0, 1.0);
  // Row 47 gives t = 0.5, between the stops at 0.35 and 0.62; local is then about 0.56, which the
  // easing turns into 0.58.
  for (std::size_t i = 1; i < kStops.size(); ++i) {
    if (t <= kStops[i].at) {
      const double local = (t - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at);
      return Mix(kStops[i - 1].colour, kStops[i].colour, SmoothStep(0, 1, local));
    }
  }
  return kStops.back().colour;
}

// Sky with the moon, its halo and a few early stars.
Rgb SkyWithMoon(double x, double y) {
  Rgb sky = SkyColour(y);
  const double distance = std::hypot(x - kMoonX, y - kMoonY);
  const Rgb moonlight{252, 244, 222};
  // The max holds the halo at its full 0.45 inside the disc; outside it decays, to about 0.17
  // seven pixels from the rim.
  sky = Mix(sky, moonlight, 0.45 * std::exp(-std::max(0.0, distance - kMoonRadius) / 7.0));
  if (distance < kMoonRadius + 0.5) {
    // A faint darker patch keeps the disc from looking like a flat sticker.
    const double patch = std::exp(-std::pow(std::hypot(x - kMoonX - 2.5, y - kMoonY + 1.5) / 3.5, 2));
    const Rgb disc = Mix(moonlight, Rgb{226, 214, 190}, 0.5 * patch);
    sky = Mix(sky, disc, SmoothStep(kMoonRadius + 0.5, kMoonRadius - 0.5, distance));
  }
  static constexpr std::array<std::array<double, 3>, 7> kStars{{
      {14, 9, 0.9}, {37, 19, 0.6}, {58, 7, 0.8}, {117, 12, 0.7},
      {24, 34, 0.5}, {66, 27, 0.4}, {121, 41, 0.35},
  }};
  for (const auto& star : kStars) {
    // The third value is the star's strength at its centre; one pixel away only about 6% of it is
    // left.
    const double d = std::hypot(x - star[0], y - star[1]);
    sky = Mix(sky, Rgb{255, 250, 235}, star[2] * std::exp(-d * d / 0.35));
  }
  return sky;
}

// Ridge lines are sums of slow waves: the far range is tall and soft, the nearer one
// lower and darker, as haze lightens what is further away.
double FarRidge(double x) {
  return kHorizon - 30 - 11 * std::sin(x * 0.045 + 0.6) - 5 * std::sin(x * 0.13 + 2.0) -
         2 * std::sin(x * 0.31 + 1.1) + 0.06 * x;
}

double NearRidge(double x) {
  return kHorizon - 11 - 7 * std::sin(x * 0.07 + 3.6) - 3 * std::sin(x * 0.19 + 0.4) -
         1.2 * std::sin(x * 0.47 + 2.2) - 0.06 * std::max(0.0, 60 - x);
}

double FarShore(double x) {
  // Cutting the sines off at zero lets the bumps only rise from a flat line, so the shore stays
  // between rows 90.5 and 92.5.
  return kHorizon - 1.5 - 1.2 * std::max(0.0, std::sin(x * 0.6 + 1.0)) -
         0.8 * std::max(0.0, std::sin(x * 1.7));
}

double NearBank(double x) { return 134 + 5 * std::sin(x * 0.035 + 0.8) + 1.5 * std::sin(x * 0.2); }

Rgb Land(double x, double y) {
  const Rgb haze = SkyColour(kHorizon - 6);
  // Nearer layers are tested first, because a point below the near ridge line can lie below the
  // far one as well.
  if (y >= FarShore(x) && y < kHorizon + 0.5) return Rgb{52, 40, 70};
  if (y >= NearRidge(x)) {
    const double depth = (y - NearRidge(x)) / 14.0;
    return Mix(Mix(Rgb{92, 62, 104}, haze, 0.25), Rgb{64, 46, 84}, depth);
  }
  if (y >= FarRidge(x)) {
    const double depth = (y - FarRidge(x)) / 30.0;
    return Mix(Mix(Rgb{140, 104, 150}, haze, 0.35), Rgb{120, 88, 136}, depth);
  }
  return SkyWithMoon(x, y);
}

// A boatman poling a low boat, in silhouette.
bool InsideBoat(double x, double y) {
  const double hull_top = 113.0;
  // The hull's half-width shrinks from 15 at row 113 to 8.4 at row 116.
  if (y >= hull_top && y <= hull_top + 3 && std::abs(x - 40) < 15 - (y - hull_top) * 2.2)
    return true;
  if (std::hypot(x - 44, y - 103.5) < 1.8) return true;                // head
  if (x > 42.8 && x < 45.4 && y > 105 && y < hull_top) return true;    // body
  const double pole = (x - 34.0) * (113.0 - 96.0) / (50.0 - 34.0);     // from (34,113) to (50,96)
  if (x > 33 && x < 51 && std::abs((113.0 - y) - pole) < 0.6) return true;
  return false;
}

Rgb Water(double x, double y) {
  const double depth = y - kHorizon;
  // Mirror the sky, squeezed, so the glow of the horizon spreads towards the viewer.
  const double mirrored = kHorizon - depth * 1.4;
  Rgb colour = Scale(SkyColour(std::max(mirrored, 0.0)), 0.82);
  const double ripple = std::sin(y * 1.7 + 3.0 * std::sin(x * 0.06 + y * 0.1));
  colour = Scale(colour, 1.0 + 0.05 * ripple);
  // The moon's broken path on the water widens as it comes closer.
  const double half_width = 2.0 + depth * 0.28;
  const double across = std::abs(x - kMoonX) / half_width;
  // Only ripple crests catch the moonlight, which breaks the path into stripes; the across term
  // fades each stripe to nothing at the path's edges.
  if (across < 1.0 && ripple > 0.2) {
    const double strength = (1 - across * across) * (ripple - 0.2) * 0.8 * std::exp(-depth / 45.0);
    colour = Mix(colour, Rgb{255, 238, 205}, strength);
  }
  return colour;
}

bool InsideReed(double x, double y) {
  static constexpr std::array<std::array<double, 3>, 9> kReeds{{
      // base x, height, lean
      {6, 22, 0.18}, {10, 17, 0.05}, {13, 25, 0.22}, {18, 14, -0.1}, {104, 16, 0.12},
      {109, 24, 0.2}, {113, 19, -0.05}, {118, 27, 0.15}, {123, 15, 0.08},
  }};
  for (const auto& reed : kReeds) {
    // Rooted one pixel below the bank line, which Scene paints over, so no gap shows under the
    // stem.
    const double base = NearBank(reed[0]) + 1;
    const double rise = base - y;
    if (rise < 0 || rise > reed[1]) continue;
    const double t = rise / reed[1];
    // The lean grows with the square of the height: the third reed is 5.5 pixels off its base at
    // the tip but only about 1.4 halfway up.
    const double centre = reed[0] + reed[2] * reed[1] * t * t;
    if (std::abs(x - centre) < 0.65 * (1 - t) + 0.2) return true;
  }
  return false;
}

Rgb Scene(double x, double y) {
  const Rgb shadow{30, 24, 44};
  if (y >= NearBank(x)) {
    return Mix(Rgb{46, 38, 60}, shadow, (y - NearBank(x)) / 12.0);
  }
  if (InsideReed(x, y) || InsideBoat(x, y)) return shadow;
  if (y >= kHorizon) return Water(x, y);
  return Land(x, y);
}

// 4 x 4 ordered dither hides the banding a smooth gradient shows in 8-bit channels.
constexpr std::array<std::array<int, 4>, 4> kBayer{{
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

std::uint8_t ToChannel(double value, int x, int y) {
  // The threshold runs from -0.47 to +0.47 across the 4 x 4 cell. A value of 100.25 becomes 101 in
  // the four cells holding 12 to 15 and 100 in the other twelve, so the cell still averages
  // 100.25.
  const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5;
  return static_cast<std::uint8_t>(std::clamp(std::floor(value + 0.5 + threshold), 0.0, 255.0));
}

}  // namespace

Picture DrawRiverAtDusk() {
  constexpr int kSamples = 3;
  Picture picture(kIllustrationWidth, kIllustrationHeight);
  for (int y = 0; y < kIllustrationHeight; ++y) {
    for (int x = 0; x < kIllustrationWidth; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 1/6, 1/2 and 5/6 of the pixel each way; averaging them softens the hard
          // edges of the silhouettes.
          const Rgb c = Scene(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      const Rgb mean = Scale(sum, 1.0 / (kSamples * kSamples));
      picture.At(x, y) = {ToChannel(mean.r, x, y), ToChannel(mean.g, x, y),
                          ToChannel(mean.b, x, y)};
    }
  }
  return picture;
}

}  // namespace skeleton
