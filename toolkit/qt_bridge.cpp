#include "toolkit/qt_bridge.h"

#include <cmath>
#include <map>
#include <string>

namespace tk {

// 12 points give 12 * 96 / 72 = 16 pixels; 10 points give 13.33, rounded to 13.
int PointsToPixels(int points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

QString ToQString(const Text& cp932) { return QString::fromStdString(ToUtf8(cp932)); }

Text FromQString(const QString& s) { return sj(s.toStdString()); }

QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Alpha is dropped: a half-transparent pure red comes back as 0xFF0000.
Color FromQColor(const QColor& c) {
  return (static_cast<Color>(c.red()) << 16) | (static_cast<Color>(c.green()) << 8) |
         static_cast<Color>(c.blue());
}

namespace {

// The brush and textbook faces come in packages the game only recommends. Without them the
// text is drawn in IPA Mincho, which the game depends on, rather than in whatever face
// fontconfig would find nearest to a name it lacks.
void FallBackToMincho() {
  static const bool installed = [] {
    for (const QString& family :
         {QStringLiteral("KouzanBrushFontGyousyo"), QStringLiteral("KouzanBrushFont"),
          QStringLiteral("AoyagiSosekiFont2"), QStringLiteral("Klee One")})
      QFont::insertSubstitution(family, QStringLiteral("IPAMincho"));
    return true;
  }();
  (void)installed;
}

}  // namespace

QString MappedFamily(const Text& face) {
  FallBackToMincho();
  // The program keeps its Windows face names; these families are installed by the set-up.
  static const std::map<std::string, QString> table = {
      {"ＭＳ 明朝", QStringLiteral("IPAMincho")},
      {"ＭＳ明朝", QStringLiteral("IPAMincho")},
      {"ＭＳ Ｐ明朝", QStringLiteral("IPAPMincho")},
      {"ＭＳ ゴシック", QStringLiteral("IPAGothic")},
      {"ＭＳ Ｐゴシック", QStringLiteral("IPAPGothic")},
      {"ＤＦ行書体", QStringLiteral("KouzanBrushFontGyousyo")},
      {"ＤＦＰ行書体", QStringLiteral("KouzanBrushFontGyousyo")},
      {"ＤＦ祥南行書体W5", QStringLiteral("AoyagiSosekiFont2")},
      {"ＤＦＧ祥南行書体W5", QStringLiteral("AoyagiSosekiFont2")},
      {"ＤＦ教科書体W4", QStringLiteral("Klee One")},
      {"ＤＦ勘亭流", QStringLiteral("KouzanBrushFont")},
  };
  std::string utf8 = ToUtf8(face);
  auto it = table.find(utf8);
  if (it != table.end()) return it->second;
  return QString::fromStdString(utf8);  // an installed face chosen in the font dialog
}

QFont ToQFont(const Font& f) {
  QFont q(MappedFamily(f.face));
  // Qt does not accept a pixel size of zero or less, so 1 is the least.
  q.setPixelSize(f.px > 0 ? f.px : 1);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setStyleStrategy(QFont::PreferDefault);
  return q;
}

QFont CanvasQFont(const Text& face, int px, bool bold) {
  QFont q(MappedFamily(face));
  q.setPixelSize(px > 0 ? px : 1);
  q.setBold(bold);
  return q;
}

}  // namespace tk

namespace tk {
Font MakeFont(const char* utf8Face, int px, bool bold, bool italic, Color color) {
  return Font{sj(utf8Face), px, bold, italic, color};
}
}  // namespace tk
