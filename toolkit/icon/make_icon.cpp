// Draws the game's icon, two karuta cards, as PNG pictures of the given square sizes:
// make_icon <folder> <size>... writes <folder>/<size>x<size>.png for each size.
// Every size is drawn afresh rather than scaled down, so small icons keep clean edges.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "toolkit/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Usage: make_icon <folder> <size>...\n");
    return 2;
  }
  // Fonts need the platform; the drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "make_icon: size %s is not between 16 and 1024\n", argv[i]);
      return 2;
    }
    QString path = QStringLiteral("%1/%2x%2.png").arg(folder).arg(size);
    if (!tk::DrawAppIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", path.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
