#pragma once
// An error box shown once the handler now running has returned. A box runs an event loop of
// its own; shown from inside a match handler, the reading timer's ticks would run in the
// middle of that handler's work.

#include <string>

namespace tk {

void ShowErrorWhenIdle(const std::string& utf8Message);

}  // namespace tk
