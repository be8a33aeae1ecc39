// Launch to first paint, as a whole process: the game starts as its program entry starts it
// and quits as soon as its window's first paint is on the screen. Time it against
// bare_window, started the same way, with a process timer (/usr/bin/time -v, for example).
// Run it from a start folder holding the data skeleton, under a display (xvfb-run).
#include <cstdlib>

#include "app/main.h"
#include "toolkit/application.h"
#include "toolkit/first_paint.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv);
  TZashiki Zashiki;
  Zashiki.Show();
  // Ends at once: the figure is launch to first paint, not the warm-up after it or the exit.
  tk::AfterFirstPaint(&Zashiki, [] { std::_Exit(0); });
  return app.Run();
}
