/*
 * Turns match records into chart points, one per match or one per calendar day. Matches without an
 * ended reading are dropped, the rest are sorted by start time and then folded into points in one
 * pass. The pass compares each match with the last point only, so it depends on the sort to bring
 * the matches of a day together.
 */
#include "records/study_history.h"

#include <algorithm>
#include <cmath>

std::vector<HistoryPoint> HistoryPoints(const std::vector<MatchRecord>& matches,
                                        int fewMatches) {
  std::vector<const MatchRecord*> counted;
  for (const MatchRecord& m : matches)
    if (m.readings > 0) counted.push_back(&m);
  // In time order, whatever order the matches were recorded in (a clock set back, say).
  std::stable_sort(counted.begin(), counted.end(),
                   [](const MatchRecord* a, const MatchRecord* b) { return a->started < b->started; });
  bool byMatch = static_cast<int>(counted.size()) <= fewMatches;
  std::vector<HistoryPoint> points;
  std::vector<long long> timed, msSum;
  for (const MatchRecord* m : counted) {
    std::string when = byMatch ? m->started : m->started.substr(0, 10);
    if (byMatch || points.empty() || points.back().when != when) {
      points.push_back({when});
      timed.push_back(0);
      msSum.push_back(0);
    }
    HistoryPoint& p = points.back();
    ++p.matches;
    p.unfinished += m->finished ? 0 : 1;
    p.readings += m->readings;
    p.takes += m->takes;
    timed.back() += m->timed;
    msSum.back() += m->takeMsSum;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Matches without readings were dropped above, so the divisor is at least 1; 3 takes in 12
    // readings give 25.0.
    points[i].takenPercent = 100.0 * points[i].takes / points[i].readings;
    points[i].meanSeconds =
        timed[i] > 0 ? static_cast<double>(msSum[i]) / static_cast<double>(timed[i]) / 1000.0
                     : std::nan("");
  }
  return points;
}
