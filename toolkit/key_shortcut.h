#pragma once
// A key combination of a window that no menu shows (Esc, say): pressed while the window is
// active, it calls OnPress, and the key goes no further.

#include <memory>

#include "toolkit/object.h"

namespace tk {

class Form;

class KeyShortcut : public Object {
 public:
  KeyShortcut(Form* form, const char* keys);  // keys in portable form: "Esc", "Ctrl+N"
  ~KeyShortcut() override;
  Notify OnPress;

 private:
  class Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace tk
