// The floor of launch_first_paint: a window that links Qt alone, as large and as coloured as
// the game's, with one line of Japanese text, and quits right after its first paint, as the
// game's launch benchmark does. Nothing of the game or its toolkit is in it, so what the
// game takes beyond it is the game's own. It draws with Qt, so it lives in the toolkit; the
// benchmarks build it (bench/CMakeLists.txt). With --stay it stays open, for the resident
// set of a shown window.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// Quits once the first paint of the window has gone to the screen.
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, [] { std::_Exit(0); });  // behind the paint's flush
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8("百人一首"));
  window.setFixedSize(994, 722);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0x33, 0x33));
  window.setPalette(palette);
  QLabel label(QString::fromUtf8("百人一首"), &window);
  label.setGeometry(20, 20, 200, 30);
  QuitAfterFirstPaint quit;
  if (!(argc > 1 && std::strcmp(argv[1], "--stay") == 0)) app.installEventFilter(&quit);
  window.show();
  return app.exec();
}
