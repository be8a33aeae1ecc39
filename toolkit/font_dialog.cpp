/*
 * Lets the user choose a font, through Qt's dialog or a responder held in a function-local static,
 * converting between the program's face names and sizes and Qt's fonts.
 */
#include "toolkit/font_dialog.h"

#include <QApplication>
#include <QFontDialog>
#include <cmath>

#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

FontDialogResponder& Responder() {
  static FontDialogResponder responder;
  return responder;
}

// 12 px gives 9 points; halves go to the even number under the default rounding mode, so 10 px
// (7.5) gives 8 and 14 px (10.5) gives 10.
int PixelsToPoints(int px) { return static_cast<int>(std::nearbyint(px * 72.0 / 96.0)); }

}  // namespace

FontChoice FirstDialogFont() { return FontChoice{sj("ＭＳ Ｐゴシック"), PixelsToPoints(12), clBlack}; }

void SetFontDialogResponder(FontDialogResponder responder) { Responder() = std::move(responder); }

bool RunFontDialog(FontChoice& font) {
  if (Responder()) {
    std::optional<FontChoice> answer = Responder()(font);
    if (!answer) return false;
    font = *answer;
    return true;
  }
  QFont shown(MappedFamily(font.face));
  shown.setPointSize(font.points > 0 ? font.points : 9);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, shown, QApplication::activeWindow());
  if (!ok) return false;
  font.face = FromQString(chosen.family());
  // Qt reports a point size of -1 for a font sized in pixels, so the size is then worked out from
  // those.
  font.points = chosen.pointSize() > 0 ? chosen.pointSize() : PixelsToPoints(chosen.pixelSize());
  return true;
}

}  // namespace tk
