#include "app/stats/stats_layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 16, kGap = 8;
constexpr int kTop = 78;  // below the name and the filters
constexpr int kViewWidest = 308, kViewNarrowest = 256;  // seven kana beside seven
constexpr int kTableWidest = 1048;  // its columns whole, with the scroll bar
constexpr int kPairsHeight = 130, kPairsLabelHeight = 24, kCloseW = 100, kCloseH = 28;

}  // namespace

StatsWindowPlaces StatsWindowPlacesFor(int clientWidth, int clientHeight) {
  const int w = std::max(clientWidth, kMinimumWidth), h = std::max(clientHeight, kMinimumHeight);
  // The poem view gives up width first down to its narrowest, then the table does.
  const int forBoth = w - 2 * kMargin - 12;
  const int view = std::clamp(forBoth - kTableWidest, kViewNarrowest, kViewWidest);
  const int table = std::min(kTableWidest, forBoth - view);
  StatsWindowPlaces p;
  p.close = {kMargin + table - kCloseW, h - kMargin - kCloseH + 8, kCloseW, kCloseH};
  // Below the design's height the pairs give up height first, then the poem table: the
  // chart keeps room for its axis titles.
  const int pairsH = std::clamp(h - 878 + kPairsHeight, 90, kPairsHeight);
  p.pairs = {kMargin, p.close.y - kGap - pairsH, table, pairsH};
  p.pairsLabel = {kMargin, p.pairs.y - kPairsLabelHeight, 200, 20};
  // The table and the chart share what is left: the chart its designed 296 pixels while
  // the table keeps five rows or more.
  const int shared = p.pairsLabel.y - kGap - kTop - kGap;
  const int chart = std::min(296, shared - 170);
  const int poems = shared - chart;
  p.poems = {kMargin, kTop, table, poems};
  p.chart = {kMargin, kTop + poems + kGap, table, shared - poems};
  p.poemView = {kMargin + table + 12, kTop, view, h - kTop - 44};
  return p;
}
