#pragma once
// What a screen reader is told of a control that shows only a picture: a name, and a
// description that may follow the game as it goes.

#include <functional>

#include "toolkit/text.h"

namespace tk {

class Control;

void SetAccessibleName(Control* control, const Text& name, const Text& description = {});
// The label a screen reader reads for a control whose own name is its value, as a drop-down's
// is on this desktop ("labelled by").
void SetLabelOf(Control* control, Control* label);
// The description is asked for each time a screen reader reads the control, so it always
// tells the state of the moment.
void SetAccessibleDescriber(Control* control, std::function<Text()> describe);

}  // namespace tk
