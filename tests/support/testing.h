#pragma once
// What tests do as a user would: click a control, press on a picture, type a key; and what
// a user sees: a screenshot of a control.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/media_player.h"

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

// Windows, pictures, fonts and translations as the player sees them.
// A top-level window of its own, not the owner's, that belongs to the owner.
bool IsOwnedWindow(Form* form, Form* owner);
bool IsModal(Form* form);
bool IsCentredOnScreen(Form* form);  // within a pixel of the work area's centre
bool IsWhollyOnScreen(Form* form);   // frame and all, inside the screen's work area
// The frame's top left corner, and so the title bar's start, inside the work area.
bool StartsOnScreen(Form* form);
// The menu entry the desktop is told the windows belong to (its file name, less .desktop).
std::string DesktopFileName();
bool IsActiveWindow(Form* form);     // in front, with the keys
// How many pixels the widest text of a table's column (its header's included) is wider
// than the column (0 or less: every cell is whole).
int ColumnOverflow(Control* table, int column);
int OuterWidth(Form* form);  // frame included
int OuterHeight(Form* form);
void ClickAt(Control* control, int x, int y);  // a left click at a point of the control
// The pixel at (x, y) as the control paints itself, whether or not it is on screen.
Color PaintedPixel(Control* control, int x, int y);
// Writes a picture of one colour in the format its extension names (bmp, png, jpg, ico).
void WritePicture(const std::string& utf8Path, int width, int height, Color color);
// The installed family a face name is drawn with.
std::string DrawnFamily(const Text& face);
// The entries of an edit field's context menu (UTF-8).
std::vector<std::string> EditMenuEntries(Edit* edit);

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

namespace tk::test {

// What a memo shows, line by line, and the player scrolling it to put a line at the top.
std::vector<Text> ShownLines(Memo* memo);
void ScrollToLine(Memo* memo, int line);
// The rows the memo's line takes on the screen (more than one when it wraps).
int RowsOf(Memo* memo, int line);
// Whether the memo's horizontal and vertical scroll bars are on the screen.
bool ShowsHorizontalScrollBar(Control* memo);
bool ShowsVerticalScrollBar(Control* memo);
// How far a memo's text scrolls sideways, in pixels (0: every line is whole in its width).
int SidewaysScroll(Control* memo);

// The character of an edit's text at its left edge (0 when it reads from the first).
int FirstShownCharacter(Edit* edit);
// How many pixels a radio item's caption, as drawn, is wider than the room beside its
// indicator (0 or less: it is whole).
int CaptionOverflow(RadioGroup* group, int item);
// A radio group's title and its items' captions as drawn (UTF-8).
std::string GroupTitle(RadioGroup* group);
std::vector<std::string> ItemCaptions(RadioGroup* group);

// The desktop's colours turned dark (light text on dark faces and fields), as a dark theme
// gives them, for the windows built from now on; false turns them back.
void UseDarkDesktop(bool dark);

// Runs the event loop for a while, as a message box does while the player reads it.
void RunEventsFor(int ms);
// The application's event loop itself for `ms`, as the game runs it: timers fire on time,
// where RunEventsFor may sleep between its rounds.
void RunEventLoopFor(int ms);

// Waits, without running events, until `done` holds (true) or `ms` have passed (false): for
// work of the audio and speech threads.
bool Until(const std::function<bool()>& done, int ms = 10000);

}  // namespace tk::test

namespace tk::test {

// Handles every waiting event, so that repaints the program asked for are painted and put
// on the screen now, as the event loop would do next.
void PaintPending();
// The colour the screen shows at a point of a control (what the player sees, not the
// control's own picture).
Color ShownPixel(Control* control, int x, int y);
// What the screen shows over the whole of a control.
Screenshot Shown(Control* control);
// Where a control lies for the window system: its top-level window's native id and its
// rectangle in that window, for watching the screen from outside the toolkit.
struct NativePlace {
  unsigned long window;
  int x, y, width, height;
};
NativePlace NativePlaceOf(Control* control);
// What the whole screen shows, every window on it.
Screenshot WholeScreen();
// Paints so far that a widget served from its kept picture of an unchanged look.
int PaintsFromKeptPictures();
// Off: every widget paints afresh, as the style draws it (on again at the end of a test).
void UseKeptPictures(bool use);

// A key combination in portable form ("Ctrl+N", "F5", "Esc") pressed on the window's focused
// control (or the window itself), as a player presses it: shortcuts see it first.
void PressKeys(Form* form, const char* keys);
// What a screen reader is told of a control: its accessible name and description (UTF-8).
std::string ScreenReaderName(Control* control);
std::string ScreenReaderDescription(Control* control);
// The text of the label a screen reader reads for the control ("labelled by"), if any.
std::string ScreenReaderLabel(Control* control);
// Where that label ends on the right, in its parent's pixels (-1: there is none).
int LabelRightEdge(Control* control);
// A screen reader's action on one radio item ("Toggle", "Press"), as assistive technology
// sends it; false when the item offers no such action.
bool ScreenReaderAction(RadioGroup* group, int item, const std::string& action);

// While one lives, the audio players built are recording ones: each keeps the list of
// commands it was given ("close", "open <path>", "open <path>: failed", "play",
// "play: not open", "stop", "stop: not open"), touches no device and plays a file "to its
// end" on request. A player keeps the back end it was built with.
class RecordingPlayers {
 public:
  RecordingPlayers();
  ~RecordingPlayers();
  RecordingPlayers(const RecordingPlayers&) = delete;
  RecordingPlayers& operator=(const RecordingPlayers&) = delete;
};

// A recording player's commands, in order (empty for a player on the device).
std::vector<std::string> Commands(const MediaPlayer& player);
void ClearCommands(MediaPlayer& player);
// The playing file of a recording player reaches its end.
void RunToEnd(MediaPlayer& player);

// What the clipboard and the desktop's selection hold when the player pastes.
enum class Held { Nothing, Text, Picture };
void Hold(Held what);
// The player pastes into a text control: a middle click (the selection), Ctrl+V and
// Shift+Insert (the clipboard), and the paste entry of its context menu.
void MiddleClick(Control* control);
void PasteKeys(Control* control);
void PasteFromMenu(Control* control);
// Something dragged from a file manager or another program and dropped on the control;
// Vanishing is text whose formats come and go from one question to the next, as the
// desktop's selection does when its owner quits during a paste.
enum class Dragged { Text, Files, Picture, Vanishing };
void Drop(Control* control, Dragged what);
// The text a memo, an edit or a combo box shows (UTF-8).
std::string ShownText(Control* control);

// From now on every message box is closed by its default button as soon as it shows, as
// the player closes it; the count of boxes closed so far.
void CloseBoxesAsShown();
int ClosedBoxes();

}  // namespace tk::test
