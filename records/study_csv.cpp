// The study record as CSV text.
#include "records/study_record.h"

#include <cstdio>
#include <string>

#include "records/csv_field.h"

std::string StudyCsv(const std::vector<std::pair<Text, PoemHistories>>& players) {
  std::string out = "player,poem,read,taken,other,mean_tick,wrong\n";
  for (const auto& [name, histories] : players) {
    std::string field = CsvField(ToUtf8(name));
    for (int p = 1; p <= 100; ++p) {
      const PoemHistory& h = histories[p];
      char mean[32] = "";
      if (h.taken > 0) std::snprintf(mean, sizeof mean, "%.2f", MeanTick(h));
      out += field + "," + std::to_string(p) + "," + std::to_string(h.read) + "," +
             std::to_string(h.taken) + "," + std::to_string(h.other) + "," + mean + "," +
             std::to_string(h.wrong) + "\n";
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
    default:
      return "plain";
  }
}

std::string Known(long long value) { return value >= 0 ? std::to_string(value) : ""; }

}  // namespace

std::string ReadingCsvLine(const ReadingLine& r) {
  std::string started = r.started;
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
         "\n";
}
