#pragma once
// Message boxes and the open-file dialog. Tests answer them through a responder and see
// what was shown.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/text.h"

namespace tk {

enum class BoxKind { Error, Information, Confirm };

struct ShownBox {
  BoxKind kind;
  std::string title;  // UTF-8
  std::string text;   // UTF-8
};

// The standard error box; the message is UTF-8 (exception texts are).
void ShowError(const std::string& utf8Message);
// An information box with one OK button.
void ShowInformation(const Text& message);
// A confirmation with a question icon, "OK" and "キャンセル"; true on OK.
bool Confirm(const Text& message, const Text& title);

// With a responder set, no box is shown: the responder gets it and, for a confirmation,
// gives the answer. Every box it gets is also remembered in ShownBoxes(); a box shown to
// the player is not.
using BoxResponder = std::function<bool(const ShownBox&)>;
void SetBoxResponder(BoxResponder responder);
std::vector<ShownBox>& ShownBoxes();

}  // namespace tk
