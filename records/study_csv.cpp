// The study record as CSV text.
#include "records/study_record.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "records/csv_field.h"

namespace {

// A mean in whole milliseconds, halves away from zero; empty without a timed take.
std::string MeanMs(long long sum, int count) {
  if (count <= 0) return "";
  // The cast keeps the fraction for the rounding: 2501 ms over 2 takes is 1250.5 and gives 1251.
  return std::to_string(std::llround(static_cast<double>(sum) / count));
}

}  // namespace

// Writes 100 rows for each player, including poems never read, after a header that is there even
// without players. The columns must keep the order of kStudyHeader.
std::string StudyCsv(const std::vector<PlayerStudy>& players) {
  std::string out = kStudyHeader;
  for (const PlayerStudy& player : players) {
    std::string field = CsvField(ToUtf8(player.name));
    for (int p = 1; p <= 100; ++p) {
      const PoemHistory& h = player.histories[p];
      const PoemMemory& m = player.memories[p];
      // A mean without timed takes and the due day of a poem not yet met are left empty, so they
      // cannot be taken for a zero or a real date.
      out += field + "," + std::to_string(p) + "," + std::to_string(h.read) + "," +
             std::to_string(h.taken) + "," + std::to_string(h.other) + "," +
             MeanMs(h.takeMsSum, h.timed) + "," + std::to_string(h.wrong) + "," +
             MeanMs(h.kimarijiMsSum, h.kimarijiTimed) + "," +
             (m.met ? DayText(DueDay(m)) : "") + "\n";
    }
  }
  return out;
}

namespace {

const char* PracticeName(long long practice) {
  switch (practice) {
    case 1:
      return "weak-poem";
    case 2:
      return "kimariji";
    // Any other number, 0 included, counts as plain practice.
    default:
      return "plain";
  }
}

// A negative value means unknown and gives an empty field; 0 is a real value and is written.
std::string Known(long long value) { return value >= 0 ? std::to_string(value) : ""; }

}  // namespace

std::string ReadingCsvLine(const ReadingLine& r) {
  std::string started = r.started;
  // Index 10 is the space after "YYYY-MM-DD", so "1999-12-15 19:07:00" becomes
  // "1999-12-15T19:07:00"; a text of another shape passes unchanged.
  if (started.size() > 10 && started[10] == ' ') started[10] = 'T';
  std::string takenBy = r.taker == 1   ? r.playerA
                        : r.taker == 2 ? r.playerB
                        : r.taker == 3 ? "computer"
                                       : "";
  return std::to_string(r.match) + "," + CsvField(started) + "," + CsvField(r.playerA) + "," +
         CsvField(r.playerB) + "," + std::to_string(r.form) + "," + std::to_string(r.strength) +
         "," + PracticeName(r.practice) + "," + std::to_string(r.poem) + "," +
         std::to_string(r.position) + "," + CsvField(takenBy) + "," + Known(r.takeMs) + "," +
         (r.kimarijiMs ? std::to_string(*r.kimarijiMs) : "") + "," + std::to_string(r.wrongA) + "," + std::to_string(r.wrongB) +
         "," + (r.dead ? "1" : "0") + "\n";
}
