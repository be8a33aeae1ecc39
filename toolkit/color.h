#pragma once
// Colours as 0xRRGGBB.

#include <cstdint>

namespace tk {

using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clBlue = 0x0000FF;
inline constexpr Color clYellow = 0xFFFF00;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clMaroon = 0x800000;
inline constexpr Color clNavy = 0x000080;
inline constexpr Color clPurple = 0x800080;
// The system colours of the game's look: window background and button face.
inline constexpr Color clWindow = 0xFFFFFF;
inline constexpr Color clBtnFace = 0xF0F0F0;

}  // namespace tk
