#include "data/bmp_file.h"

namespace skeleton {

namespace {
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 72 dots per inch, the value Windows paint programs write.
constexpr std::uint32_t kPixelsPerMetre = 2835;
}  // namespace

Bytes EncodeBmp(const Picture& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  const std::uint32_t row_size = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixel_bytes = row_size * height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

  Bytes out;
  out.reserve(offset + pixel_bytes);
  AppendTag(out, "BM");
  AppendU32LE(out, offset + pixel_bytes);
  AppendU32LE(out, 0);  // two reserved words
  AppendU32LE(out, offset);

  AppendU32LE(out, kInfoHeaderSize);
  AppendU32LE(out, width);
  AppendU32LE(out, height);  // positive height: bottom-up rows
  AppendU16LE(out, 1);       // planes
  AppendU16LE(out, 24);      // bits per pixel
  AppendU32LE(out, 0);       // BI_RGB, no compression
  AppendU32LE(out, pixel_bytes);
  AppendU32LE(out, kPixelsPerMetre);
  AppendU32LE(out, kPixelsPerMetre);
  AppendU32LE(out, 0);  // colours used: none, no palette
  AppendU32LE(out, 0);  // important colours: all

  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Colour& c = picture.At(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (std::uint32_t pad = width * 3; pad < row_size; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace skeleton
