// The two-state options of the menus, flipped between -1 and +1.
#include "app/main.h"

// Applies to the next cards marked as taken; marks already made stay as they are.
void MenuBar::N5Click(Object*) { z.options.ToriSign = -z.options.ToriSign; }

// While on, a click on the score strip shows the answer.
void MenuBar::N13Click(Object*) { z.options.LearnSign = -z.options.LearnSign; }

// Kept in the settings only.
void MenuBar::N17Click(Object*) { z.options.KanjiSign = -z.options.KanjiSign; }
