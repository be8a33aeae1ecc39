#pragma once
// The command line of the game: it takes only --help, --version, --stats, --readings and
// --poems, one at a time, and answers them on the terminal without any window.

#include <string>
#include <vector>

struct LaunchRequest {
  enum Kind { Play, Help, Version, Error, Stats, Poems, Readings } kind = Play;
  std::string error;  // Error only: what was wrong, naming the argument
};

// Two different actions (--stats and --poems, say) are an error naming both; --help wins.
LaunchRequest ParseLaunchOptions(const std::vector<std::string>& arguments);
// False when the program was started with its standard output closed (`>&-`): an answer
// would be lost, and a file the program opened would take the output's place.
bool StandardOutputIsOpen();
// The exit status of a command that has written its answer (`written`: every write took
// all its bytes): 0 when the answer reaches standard output whole, else 1 with the error
// (a closed output, a full device) told on standard error.
int FinishStandardOutput(bool written);
std::string UsageText(const std::string& program);
std::string VersionText(const std::string& version);
