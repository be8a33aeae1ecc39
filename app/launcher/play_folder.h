#pragma once
// The installed game's play folder: the start folder the game runs in, under the player's
// data folder, filled from the installed skeleton without ever replacing the player's files.

#include <filesystem>
#include <optional>

// $XDG_DATA_HOME/uta-garuta/play, or ~/.local/share/uta-garuta/play when XDG_DATA_HOME is
// unset, empty or relative (the base-directory rules ignore a relative one). Empty when
// neither gives an absolute folder. Either argument may be null.
std::filesystem::path PlayFolderFor(const char* xdgDataHome, const char* home);

// The skeleton of an installed game, <prefix>/share/uta-garuta/skeleton beside
// <prefix>/games/<program>; none when the program runs from a build folder.
std::optional<std::filesystem::path> InstalledSkeleton(const std::filesystem::path& program);

// Copies every file of `skeleton` that `folder` lacks, making folders as needed; a file or
// folder already in `folder` is left as it is. Each file is written under a temporary name
// and then renamed, so an interrupted copy never leaves a cut-off file that later runs
// would keep. Returns how many files were copied; throws std::runtime_error naming the
// path on failure.
int SeedPlayFolder(const std::filesystem::path& skeleton, const std::filesystem::path& folder);
