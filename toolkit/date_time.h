#pragma once
// Dates and times in the user's own forms (the system locale).

#include "toolkit/text.h"

namespace tk {

// The user's short date form, a blank and the long time form; the blank and the time are
// left out at midnight (hours, minutes and seconds all 0).
Text DateTimeText(int year, int month, int day, int hour, int minute, int second);
// The same for the present moment.
Text NowDateTimeText();

}  // namespace tk
