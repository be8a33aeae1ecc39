// The two-state options of the menus, flipped between -1 and +1.
#include "app/main.h"

// Applies to the next cards marked as taken; marks already made stay as they are.
void TZashiki::N5Click(Object*) { ToriSign = -ToriSign; }

// While on, a click on the score strip shows the answer.
void TZashiki::N13Click(Object*) { LearnSign = -LearnSign; }

// Kept in the settings only.
void TZashiki::N17Click(Object*) { KanjiSign = -KanjiSign; }
