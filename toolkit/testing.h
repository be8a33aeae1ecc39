#pragma once
// What tests do as a user would: click a control, press on a picture, type a key.

#include <vector>

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

namespace tk::test {

// Shows the window and makes it the active one, so that keys go to its focused control.
void ShowActive(Form* form);
void Click(Control* control);                 // a left click in the middle
void MouseDown(Image* image, int x, int y);   // a press at a picture point
void SelectPage(PageControl* pages, int index);  // the user clicks a tab
void ClickItem(RadioGroup* group, int index);     // a left click on one radio button
enum class Arrow { Left, Up, Right, Down };
// An arrow key pressed on whichever control inside `control` has the focus.
void PressArrow(Control* control, Arrow arrow);
void Type(Control* control, const Text& characters);
void TypeUtf8(Control* control, const std::string& utf8);  // any character a keyboard gives
bool IsShown(Control* control);               // shown on screen with all its parents

}  // namespace tk::test

namespace tk::test {

// What a memo shows, line by line, and the player scrolling it to put a line at the top.
std::vector<Text> ShownLines(Memo* memo);
void ScrollToLine(Memo* memo, int line);

}  // namespace tk::test

namespace tk::test {

// Handles every waiting event, so that repaints the program asked for are painted and put
// on the screen now, as the event loop would do next.
void PaintPending();
// The colour the screen shows at a point of a control (what the player sees, not the
// control's own picture).
Color ShownPixel(Control* control, int x, int y);

}  // namespace tk::test
