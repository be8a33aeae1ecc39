#pragma once
// Where the audio module is, found from the executable's own location: installed, the game
// is <prefix>/bin/ or <prefix>/games/ and the module <prefix>/lib/games/uta-garuta/; in the
// build folder the module is in its lib/games/uta-garuta/ subfolder, beside the game and one
// level above the tests and benchmarks.

#include <string>
#include <vector>

namespace tk::audio {

// The places to try, in order (empty when the executable's location is unknown).
std::vector<std::string> ModuleCandidates();

}  // namespace tk::audio
