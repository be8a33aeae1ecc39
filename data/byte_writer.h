#pragma once
// Little helpers for laying out binary files byte by byte. BMP and WAVE fields are
// little-endian, MIDI fields big-endian; keeping both spelled out avoids mix-ups.

#include <cstdint>
#include <string_view>
#include <vector>

namespace skeleton {

using Bytes = std::vector<std::uint8_t>;

inline void AppendU16LE(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void AppendU32LE(Bytes& out, std::uint32_t v) {
  AppendU16LE(out, v & 0xFFFF);
  AppendU16LE(out, v >> 16);
}

inline void AppendU16BE(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

inline void AppendU32BE(Bytes& out, std::uint32_t v) {
  AppendU16BE(out, v >> 16);
  AppendU16BE(out, v & 0xFFFF);
}

// Four-character chunk names such as "RIFF" or "MThd".
inline void AppendTag(Bytes& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

inline void AppendBytes(Bytes& out, const Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

}  // namespace skeleton
