#pragma once
// The installed game's play folder: the start folder the game runs in, under the player's
// data folder, filled from the installed skeleton. What the game writes and what the player
// changed are never replaced; an unchanged copy of a file an older version shipped is
// replaced by the installed version's.

#include <filesystem>
#include <optional>
#include <string>

// $XDG_DATA_HOME/uta-garuta/play, or ~/.local/share/uta-garuta/play when XDG_DATA_HOME is
// unset, empty or relative (the base-directory rules ignore a relative one). Empty when
// neither gives an absolute folder. Either argument may be null.
std::filesystem::path PlayFolderFor(const char* xdgDataHome, const char* home);

// The skeleton of an installed game, <prefix>/share/uta-garuta/skeleton beside
// <prefix>/games/<program>; none when the program runs from a build folder.
std::optional<std::filesystem::path> InstalledSkeleton(const std::filesystem::path& program);

// The skeleton's manifest (app/launcher/skeleton_manifest.h), installed beside it:
// <skeleton>.manifest.
std::filesystem::path ManifestOf(const std::filesystem::path& skeleton);

// The copy of the manifest a play folder keeps from its last filling, which says what the
// folder's files were copied from.
std::filesystem::path FilledFromManifest(const std::filesystem::path& folder);

struct SeedResult {
  int copied = 0;       // files the folder lacked
  int refreshed = 0;    // unchanged copies of an older version, replaced
  std::string trouble;  // why no file could be refreshed (an unreadable manifest), or empty
};

// Copies every file of `skeleton` that `folder` lacks, making folders as needed. A file
// already in `folder` stays as it is unless the skeleton's manifest knows it: when its
// bytes are those of the file in a version the manifest lists (or in the manifest the
// folder was last filled from) but not the installed version's, it is replaced by the
// skeleton's. Anything else (a file the player or the game changed, a link, a folder, a
// file no manifest lists) is kept. Once a folder has been checked against a manifest it is
// only checked again for another one. Each file is written under a temporary name and then
// renamed, so an interrupted copy never leaves a cut-off file that later runs would keep.
// Throws std::runtime_error naming the path on failure; an unreadable manifest only stops
// the refreshing, and is told in `trouble`.
SeedResult SeedPlayFolder(const std::filesystem::path& skeleton, const std::filesystem::path& folder);
