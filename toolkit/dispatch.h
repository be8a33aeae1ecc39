#pragma once
// Every handler runs through Dispatch: an exception that escapes it is shown in the
// standard error box and the program carries on.

#include <functional>

namespace tk {

void Dispatch(const std::function<void()>& handler);

}  // namespace tk
