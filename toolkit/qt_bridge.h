#pragma once
// Conversions between the game's types and Qt's. Included only by toolkit sources.

#include <QColor>
#include <QFont>
#include <QString>

#include "toolkit/font.h"
#include "toolkit/text.h"

namespace tk {

QString ToQString(const Text& cp932);
Text FromQString(const QString& s);  // characters code page 932 cannot hold become "?"
QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
// The installed family standing in for one of the program's face names.
QString MappedFamily(const Text& face);
QFont ToQFont(const Font& f);
// A canvas font: face and pixel height.
QFont CanvasQFont(const Text& face, int px, bool bold = false);

}  // namespace tk
