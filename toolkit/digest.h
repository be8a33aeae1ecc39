#pragma once
// Checksums of file contents, so that the launcher can tell an unchanged copy of a shipped
// file from one the player changed.

#include <string>
#include <string_view>

namespace tk {

// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tk
