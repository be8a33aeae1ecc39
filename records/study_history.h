#pragma once
// The statistics chart's points: one a day, or one a match while there are few, for the
// share of readings the player took and the mean take time.

#include <string>
#include <vector>

#include "records/study_record.h"

struct HistoryPoint {
  std::string when;  // "YYYY-MM-DD", or the match's start when a point is one match
  int matches = 0;
  int unfinished = 0;
  int readings = 0;
  int takes = 0;
  double takenPercent = 0;  // of the readings
  double meanSeconds = 0;   // not a number when no take of them has a time
};

// Up to `fewMatches` matches draw a point each; more, one a day. Matches without a reading
// that ended draw nothing.
inline constexpr int kFewMatches = 10;
std::vector<HistoryPoint> HistoryPoints(const std::vector<MatchRecord>& matches,
                                        int fewMatches = kFewMatches);
