#pragma once
// The statistics window as a desktop window: Esc and its close button close it, and the
// game's own shortcuts (F1, Ctrl+Q, Ctrl+N, F5) do what they do in the game's window.

class MenuBar;
class TStatsWindow;
namespace tk {
class Form;
}

// The shortcuts choose the items of the game's menu `menus`; F1 brings the game's window
// `game` to the front, where the instructions open.
void CreateStatsWindowKeys(TStatsWindow& w, MenuBar& menus, tk::Form& game);
