#pragma once
// The window toolkit's start and message loop.

#include <functional>

namespace tk {

// True when a window can be shown (a display, or a platform chosen for headless runs).
bool HasDisplay();

// The primary screen's work area in the pixels the program draws in, once the
// application is made (0 x 0 before).
void WorkArea(int& width, int& height);
// The scale the program was started at by RestartAtScale: 1 when it was started plainly.
double StartedScale();
// Starts the program afresh, with the arguments and in the folder it has now, drawing
// everything `scale` times as large on top of any scale the desktop asked for (1: at the
// desktop's own). Returns only when the program cannot be started again (with an exception).
void RestartAtScale(double scale);
// What RestartAtScale does instead, for tests; an empty function restores the restart.
void SetRestartHandler(std::function<void(double scale)> handler);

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
