#pragma once
// Text of the game: bytes in code page 932 (Shift-JIS). This header and text.cpp use only
// the C library's iconv, so the window-free game logic can use them too.

#include <cstddef>
#include <string>
#include <string_view>

using Text = std::string;

// UTF-8 to code page 932. A character that code page 932 cannot hold becomes "?".
Text sj(std::string_view utf8);

// Code page 932 to UTF-8. Invalid bytes become U+FFFD; nothing is dropped silently.
std::string ToUtf8(std::string_view cp932);

// Position of the first byte that does not begin a valid code page 932 character, or
// std::string_view::npos when the whole text is valid.
std::size_t FirstInvalidCp932(std::string_view cp932);

// Character k (from 0) of a verse of double-byte characters: bytes 2k and 2k+1.
// Past the end it is empty text.
Text Chr(const Text& verse, int k);

// A byte that begins a two-byte character of code page 932.
bool IsLeadByte(unsigned char b);

// The ideographic space that ends every phrase (U+3000).
inline constexpr std::string_view kZenkakuSpace = "\x81\x40";

// printf-style formatting on bytes, so that widths count Shift-JIS bytes.
Text Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Decimal text of an integer, as the score strip and the files write it.
Text IntText(long long value);
