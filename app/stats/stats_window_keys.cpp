/*
 * Gives the statistics window its keyboard shortcuts from one table of keys and handlers; only Esc
 * acts on the window itself, the others reach the game's menu.
 */
#include "app/stats/stats_window_keys.h"

#include "app/options/menu_bar.h"
#include "app/stats/stats_window.h"
#include "toolkit/key_shortcut.h"

void CreateStatsWindowKeys(TStatsWindow& w, MenuBar& menus, tk::Form& game) {
  const struct {
    const char* keys;
    tk::Notify press;
  } keys[] = {
      {"Esc", [&w](tk::Object*) { w.Close(); }},
      // The instructions open in the game's window: it comes in front of this one.
      {"F1",
       [&menus, &game](tk::Object*) {
         menus.ChooseInstructions();
         game.BringToFront();
       }},
      {"Ctrl+Q", [&menus](tk::Object*) { menus.ChooseExit(); }},
      {"Ctrl+N", [&menus](tk::Object*) { menus.ChooseNewGame(); }},
      {"F5", [&menus](tk::Object*) { menus.ChooseStart(); }},
  };
  // The handlers keep references to the menus and the game's window, which must outlive these
  // shortcuts.
  for (const auto& k : keys) w.Own<tk::KeyShortcut>(&w, k.keys)->OnPress = k.press;
}
