// Draws the game's icon, two karuta cards, as PNG pictures of the given square sizes:
// make_icon <folder> <size>... writes <folder>/<size>x<size>.png for each size.
// Every size is drawn afresh rather than scaled down, so small icons keep clean edges.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// A card of the karuta proportions (5.3 x 7.3), centred on the origin.
QRectF CardRect(double height) {
  double width = height * 53.0 / 73.0;
  return QRectF(-width / 2, -height / 2, width, height);
}

void DrawCard(QPainter& p, double size, double angle, QPointF centre, bool face) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  QRectF card = CardRect(size * 0.78);
  double radius = size * 0.04;
  // A soft shadow lifts the card off whatever the desktop shows behind it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(card.translated(size * 0.015, size * 0.025), radius, radius);
  QColor green(0x2f, 0x5d, 0x3a);
  p.setBrush(green);
  p.drawRoundedRect(card, radius, radius);
  if (!face) {
    // The back: a gold line inside the edge.
    double inset = size * 0.05;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd8, 0xb4, 0x4a), qMax(1.0, size * 0.015)));
    p.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius / 2, radius / 2);
    p.restore();
    return;
  }
  // The face: cream paper inside the green margin, with a brush-written character.
  double margin = qMax(1.0, size * 0.035);
  QRectF paper = card.adjusted(margin, margin, -margin, -margin);
  p.setBrush(QColor(0xf6, 0xef, 0xd9));
  p.drawRoundedRect(paper, radius / 2, radius / 2);
  if (size >= 24) {
    QFont font(QStringLiteral("KouzanBrushFont"));
    font.setPixelSize(static_cast<int>(paper.height() * 0.62));
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    p.drawText(paper, Qt::AlignCenter, QString::fromUtf8("歌"));
  } else {
    // Too small for a character: three lines of verse.
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.0));
    for (int i = 0; i < 3; ++i) {
      double x = paper.right() - paper.width() * (0.3 + 0.2 * i);
      p.drawLine(QPointF(x, paper.top() + paper.height() * 0.2),
                 QPointF(x, paper.bottom() - paper.height() * 0.2));
    }
  }
  p.restore();
}

QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawCard(p, size, -14, QPointF(size * 0.40, size * 0.50), false);
  DrawCard(p, size, 8, QPointF(size * 0.58, size * 0.50), true);
  return icon;
}

}  // namespace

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
    if (!DrawIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", path.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
