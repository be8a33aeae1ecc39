#pragma once
// The command line of the game: it takes only --help, --version, --stats and --poems, and
// answers them on the terminal without any window.

#include <string>
#include <vector>

struct LaunchRequest {
  enum Kind { Play, Help, Version, Error, Stats, Poems, Readings } kind = Play;
  std::string error;  // Error only: what was wrong, naming the argument
};

LaunchRequest ParseLaunchOptions(const std::vector<std::string>& arguments);
std::string UsageText(const std::string& program);
std::string VersionText(const std::string& version);
