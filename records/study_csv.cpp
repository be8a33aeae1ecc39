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
