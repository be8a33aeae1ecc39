#pragma once
// Where the statistics window's parts stand for a client size: the poem table, the chart
// and the confused pairs share the height left of the chosen poem's view, which keeps its
// width while the window is wide enough.
#include "game/board_layout.h"

// The smallest client size the player may make the window: the parts stay usable there.
inline constexpr int kMinimumWidth = 760, kMinimumHeight = 560;

struct StatsWindowPlaces {
  Box poems, chart, pairsLabel, pairs, close, poemView;
};

// At the design's client size the parts stand where the design puts them; a smaller one
// gives the table and the chart less height each and the poem view less width.
StatsWindowPlaces StatsWindowPlacesFor(int clientWidth, int clientHeight);
