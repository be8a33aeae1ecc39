#pragma once
// Every text a player sees in the windows on the screen, read from the widgets as a screen
// reader or an eye finds them: titles, captions, menu entries, tabs, column headers, cells,
// list items and accessible names, each with how far it runs past its control's room.

#include <string>
#include <vector>

class QWidget;

namespace tk {
class Control;
}

namespace tk::test {

struct VisibleText {
  const QWidget* widget = nullptr;  // the control that shows it
  std::string kind;   // "title", "caption", "menu", "tab", "header", "cell", "item", "line" (of a memo), "name"
  std::string where;  // the window's title and the control's class, for messages
  std::string text;   // UTF-8, a menu's accelerator mark taken out
  int column = -1;    // a table cell's column
  // How many pixels the text is wider than the room its control gives it (0 or less: it
  // is whole); 0 for a text that wraps or a control that grows with it.
  int overflow = 0;
};

// The texts of every visible top-level window and their visible controls, and the entries
// of every window's menu bar, submenus included, whether or not a menu is open.
std::vector<VisibleText> VisibleTexts();

// The widget a control of the game is drawn with, to name one in a list of exceptions.
const QWidget* WidgetOf(Control* control);

// Whether a text holds kana, kanji or Japanese punctuation. The ideographic space and the
// full-width letters and digits are layout and numerals, not words of a language.
bool HasJapanese(const std::string& utf8);

}  // namespace tk::test
