#pragma once
// Work that can wait until the player sees the window: it runs once, right after the
// window's first paint has gone to the screen.

#include <functional>

namespace tk {

class Form;

void AfterFirstPaint(Form* form, std::function<void()> then);
// The same after the first paint of any window of the application.
void AfterAnyFirstPaint(std::function<void()> then);

}  // namespace tk
