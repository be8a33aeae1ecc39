#pragma once
// The window toolkit's start and message loop.

namespace tk {

// True when a window can be shown (a display, or a platform chosen for headless runs).
bool HasDisplay();

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  int Run();
  // Sleeps until an event comes, then handles it (benchmarks of the timer use it).
  static void WaitForEvents();
};

}  // namespace tk
