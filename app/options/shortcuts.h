#pragma once
// The keyboard shortcuts of the main window, beside its menus and buttons: F1 the
// instructions, Ctrl+Q the exit command, Ctrl+N a new game, F5 the start of a match, Esc
// the panel on top closed as its own button closes it. None is a character a player's key
// map can hold, so the players' keys act as before.

class TZashiki;

// Sets the shortcuts of the menu entries, adds the entries for the two buttons after a
// separator at the end of the 対戦 menu, and sets Esc. Called once the panels exist.
void CreateShortcuts(TZashiki& z);
