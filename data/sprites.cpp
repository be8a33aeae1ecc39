#include "data/sprites.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skeleton {

namespace {

struct Tones {
  Colour outline;
  Colour back;  // fill at the tail
  Colour tip;   // fill towards the point
};

Tones TonesOf(Player player) {
  if (player == Player::A) return {{18, 45, 120}, {40, 90, 200}, {115, 170, 245}};
  return {{135, 20, 55}, {210, 45, 95}, {248, 135, 175}};
}

struct Point {
  double u;
  double v;
};

// 4 x 4 samples per pixel smooth the round edges without blurring the outline.
constexpr int kSamples = 4;
constexpr int kSampleGrid = kSpriteSize * kSamples;

// The pointer is drawn once, facing +u. The other facings are mirrors and transposes
// of it, done on whole sample indices so the four sprites of a player match pixel for
// pixel with no rounding in between.
Point ToRightFacingFrame(Facing facing, int sample_x, int sample_y) {
  int u = sample_x;
  int v = sample_y;
  switch (facing) {
    case Facing::Right: break;
    case Facing::Left: u = kSampleGrid - 1 - sample_x; break;
    case Facing::Down: u = sample_y; v = sample_x; break;
    case Facing::Up: u = kSampleGrid - 1 - sample_y; v = sample_x; break;
  }
  return {(u + 0.5) / kSamples, (v + 0.5) / kSamples};
}

constexpr Point kBodyCentre{7.5, 10.0};
constexpr double kBodyRadius = 5.5;
constexpr std::array<Point, 3> kHead{{{10.0, 3.0}, {18.5, 10.0}, {10.0, 17.0}}};
constexpr double kOutlineWidth = 1.1;
constexpr double kMarkSize = 1.7;

double CircleDistance(Point p) {
  return std::hypot(p.u - kBodyCentre.u, p.v - kBodyCentre.v) - kBodyRadius;
}

// Largest signed distance to the edge lines: exact inside a convex polygon, close
// enough outside for an outline and edge smoothing.
double TriangleDistance(Point p) {
  double worst = -1e9;
  for (std::size_t i = 0; i < kHead.size(); ++i) {
    const Point a = kHead[i];
    const Point b = kHead[(i + 1) % kHead.size()];
    const double eu = b.u - a.u;
    const double ev = b.v - a.v;
    const double length = std::hypot(eu, ev);
    // With v growing downwards these vertices run clockwise on screen, so the
    // outward normal of each edge is (ev, -eu).
    const double distance = ((p.u - a.u) * ev - (p.v - a.v) * eu) / length;
    worst = std::max(worst, distance);
  }
  return worst;
}

bool InsideMark(Player player, Point p) {
  const double du = std::abs(p.u - kBodyCentre.u);
  const double dv = std::abs(p.v - kBodyCentre.v);
  if (player == Player::A) return std::hypot(du, dv) < kMarkSize;
  return du + dv < kMarkSize * 1.3;
}

Colour Mix(Colour a, Colour b, double t) {
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Colour SampleColour(Player player, Point p) {
  const double distance = std::min(CircleDistance(p), TriangleDistance(p));
  if (distance > 0) return kWhite;
  const Tones tones = TonesOf(player);
  if (distance > -kOutlineWidth) return tones.outline;
  if (InsideMark(player, p)) return kWhite;
  const double along = std::clamp((p.u - 2.0) / 16.5, 0.0, 1.0);
  return Mix(tones.back, tones.tip, along);
}

}  // namespace

Picture DrawPlayerSprite(Player player, Facing facing) {
  Picture picture(kSpriteSize, kSpriteSize);
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Point p = ToRightFacingFrame(facing, x * kSamples + sx, y * kSamples + sy);
          const Colour c = SampleColour(player, p);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
      constexpr int kCount = kSamples * kSamples;
      picture.At(x, y) = {static_cast<std::uint8_t>((r + kCount / 2) / kCount),
                          static_cast<std::uint8_t>((g + kCount / 2) / kCount),
                          static_cast<std::uint8_t>((b + kCount / 2) / kCount)};
    }
  }
  return picture;
}

Picture DrawBackTile() { return Picture(kSpriteSize, kSpriteSize, kWhite); }

}  // namespace skeleton
