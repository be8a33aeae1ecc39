/*
 * Builds a push button with a green check and the caption OK, painting the picture pixel by pixel
 * from a character grid in the constructor.
 */
#include "toolkit/ok_button.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace tk {

OkButton::OkButton(Control* parent) : Button(parent) {
  // A green check mark, 16 x 16, drawn here so that no picture file is needed.
  static const char* const rows[16] = {
      "                ", "                ", "             ## ", "            ### ",
      "           ###  ", "          ###   ", "  ##     ###    ", "  ###   ###     ",
      "   ### ###      ", "    #####       ", "     ###        ", "      #         ",
      "                ", "                ", "                ", "                "};
  QImage check(16, 16, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before the '#' cells are painted.
  check.fill(Qt::transparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (rows[y][x] == '#') check.setPixel(x, y, 0xFF008000u);
  // The cast holds as long as Button wraps a QPushButton.
  auto* button = static_cast<QPushButton*>(Widget());
  button->setIcon(QIcon(QPixmap::fromImage(check)));
  button->setIconSize(QSize(16, 16));
  SetCaption("OK");
}

}  // namespace tk
