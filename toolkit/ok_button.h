#pragma once
// The platform's standard OK button: a push button with a check-mark glyph and "OK".

#include "toolkit/controls.h"

namespace tk {

class OkButton : public Button {
 public:
  explicit OkButton(Control* parent);
};

}  // namespace tk
