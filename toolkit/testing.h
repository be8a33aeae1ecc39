#pragma once
// What tests do as a user would: click a control, press on a picture, type a key; and what
// a user sees: a screenshot of a control.

#include <string>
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

// What a control shows, in device pixels: on a screen of pixel ratio 2 it is twice as wide
// and twice as high as the control.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<Color> pixels;  // row after row
  Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
double PixelRatio(Control* control);  // device pixels per game pixel where it is shown
Screenshot Grab(Control* control);
void Save(const Screenshot& shot, const std::string& pngPath);  // throws when it cannot
Screenshot LoadScreenshot(const std::string& pngPath);         // throws when it cannot

}  // namespace tk::test
