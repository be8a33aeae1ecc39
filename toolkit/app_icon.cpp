#include "toolkit/app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

namespace tk {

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

}  // namespace

QImage DrawAppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawCard(p, size, -14, QPointF(size * 0.40, size * 0.50), false);
  DrawCard(p, size, 8, QPointF(size * 0.58, size * 0.50), true);
  return icon;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
  return icon;
}

}  // namespace tk
