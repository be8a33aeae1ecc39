#pragma once
// The platform's font dialog. Tests answer it through a responder.

#include <functional>
#include <optional>

#include "toolkit/color.h"
#include "toolkit/text.h"

namespace tk {

// A font as the dialog shows and returns it: a face name, a size in points, a colour.
struct FontChoice {
  Text face;
  int points = 9;
  Color color = clBlack;
  bool operator==(const FontChoice&) const = default;
};

// What the dialog opens with the first time: "ＭＳ Ｐゴシック" at 12 pixels (9 points).
FontChoice FirstDialogFont();

// Runs the font dialog opened with `font`. On OK `font` becomes the choice and the result
// is true; on cancel nothing changes. The dialog offers no colour, so the colour is kept.
bool RunFontDialog(FontChoice& font);

// With a responder set no dialog is shown: the responder gets the font the dialog would
// open with and answers the choice, or nothing for a cancel.
using FontDialogResponder = std::function<std::optional<FontChoice>(const FontChoice& shown)>;
void SetFontDialogResponder(FontDialogResponder responder);

}  // namespace tk
