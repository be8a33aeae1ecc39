#pragma once
// An RGB picture in memory and its encoding as a 24-bit Windows BMP, the format the
// game loads its sprites and illustrations from.

#include <cstdint>
#include <vector>

#include "data/byte_writer.h"

namespace skeleton {

struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{255, 255, 255};

// Pixels are stored top row first, left to right; the encoder flips them into the
// bottom-up order BMP expects.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Picture(int w, int h, Colour fill = kWhite)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Colour& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel, uncompressed, rows bottom-up
// and padded to a multiple of four bytes.
Bytes EncodeBmp(const Picture& picture);

}  // namespace skeleton
