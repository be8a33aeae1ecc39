#pragma once
// The interface's language, installed in Qt: the game's translations, built into the
// program, and Qt's own for its dialogs and boxes.
#include "toolkit/language.h"

namespace tk {

// Installs the language for every text translated from now on, the game's and Qt's. The
// application must exist; call it before any window is made, since a text already shown
// keeps its language.
void UseLanguage(Language language);
Language LanguageInUse();
// Installs the language for the texts told on the terminal before the application exists
// (the play folder's trouble, a missing display, the study record read by --stats): the
// game's own translations, without Qt's. The application's own choice replaces it.
void UseLanguageOnTheTerminal(Language language);

}  // namespace tk
