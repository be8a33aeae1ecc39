#pragma once
// The statistics window as a desktop window: Esc and its close button close it, and the
// game's own shortcuts (F1, Ctrl+Q, Ctrl+N, F5) do what they do in the game's window.

class TStatsWindow;
class TZashiki;

void CreateStatsWindowKeys(TStatsWindow& w, TZashiki& z);
