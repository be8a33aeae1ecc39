// Program entry: the window toolkit, the main window, the message loop.
#include <cstdio>

#include "app/main.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  if (!tk::HasDisplay()) {
    std::fprintf(stderr,
                 "画面（ディスプレイ）が見つかりません。デスクトップで起動するか、"
                 "画面なしで動かすときは xvfb-run を使ってください。\n"
                 "No display found: start the game on a desktop, or run it headless with "
                 "xvfb-run.\n");
    return 1;
  }
  tk::Application app(argc, argv);
  TZashiki Zashiki;
  Zashiki.Show();
  return app.Run();
}
