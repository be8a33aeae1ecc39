#pragma once
// Writes the run-time folder skeleton the game starts in: Data (empty), Bmp1 with the
// default illustration, Bmp2 with the sprites and 音源 with the sound cues and music.

#include <filesystem>

namespace skeleton {

// Creates `folder` and its sub-folders as needed and (re)writes every supplied file.
// Throws std::runtime_error naming the file when something cannot be written. Files
// the player put in Data are left alone.
void WriteSkeleton(const std::filesystem::path& folder);

}  // namespace skeleton
