// The yardstick of launch_first_paint: a bare window with one label, started and ended the
// same way (quits right after its first paint).
#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/first_paint.h"

namespace {

struct BareWindow : tk::Form {
  BareWindow() {
    SetClientSize(320, 120);
    label = Own<tk::Label>(this);
    label->SetBounds(20, 20, 200, 30);
    label->SetCaption(sj("百人一首"));
  }
  ~BareWindow() override { ReleaseOwned(); }
  tk::Label* label;
};

}  // namespace

int main(int argc, char** argv) {
  tk::Application app(argc, argv);
  BareWindow w;
  w.Show();
  tk::AfterFirstPaint(&w, [] { std::_Exit(0); });  // as launch_first_paint ends
  return app.Run();
}
