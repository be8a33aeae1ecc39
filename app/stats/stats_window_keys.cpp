#include "app/stats/stats_window_keys.h"

#include "app/main.h"
#include "app/stats/stats_window.h"
#include "toolkit/key_shortcut.h"

void CreateStatsWindowKeys(TStatsWindow& w, TZashiki& z) {
  const struct {
    const char* keys;
    tk::Notify press;
  } keys[] = {
      {"Esc", [&w](tk::Object*) { w.Close(); }},
      // The instructions open in the game's window: it comes in front of this one.
      {"F1",
       [&z](tk::Object*) {
         z.menus.N11->Trigger();
         z.BringToFront();
       }},
      {"Ctrl+Q", [&z](tk::Object*) { z.menus.Exit2->Trigger(); }},
      {"Ctrl+N", [&z](tk::Object*) { z.menus.NewGameItem->Trigger(); }},
      {"F5", [&z](tk::Object*) { z.menus.StartItem->Trigger(); }},
  };
  for (const auto& k : keys) w.Own<tk::KeyShortcut>(&w, k.keys)->OnPress = k.press;
}
