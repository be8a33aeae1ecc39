#pragma once
// Whole-file reading and writing for the game's data files. Paths are UTF-8, as the file
// names on disk are. Errors are std::runtime_error with a Japanese message naming the file.

#include <string>
#include <string_view>

bool FileExists(const std::string& path);

// All bytes of the file.
std::string ReadFileBytes(const std::string& path);

// Replaces the file by `bytes` so that it is never seen half written: the bytes go to a
// temporary file in the same folder, which is then renamed over the target. On failure
// the temporary is removed and the previous file stays as it was. Never creates a folder.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
