// The two-state options of the menus, flipped between -1 and +1.
#include "app/options/menu_bar.h"
#include "game/options.h"

// Applies to the next cards marked as taken; marks already made stay as they are.
void MenuBar::N5Click(tk::Object*) { p_.options.ToriSign = -p_.options.ToriSign; }

// While on, a click on the score strip shows the answer.
void MenuBar::N13Click(tk::Object*) { p_.options.LearnSign = -p_.options.LearnSign; }

// Kept in the settings only.
void MenuBar::N17Click(tk::Object*) { p_.options.KanjiSign = -p_.options.KanjiSign; }
