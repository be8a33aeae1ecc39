#include "app/stats/stats_command.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/stats/study.h"
#include "records/file_io.h"

int PrintStudyRecord() {
  std::string path = std::string(".") + kStudyRecordFile;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::vector<std::pair<Text, PoemHistories>> players;
  std::string trouble;
  if (FileExists(path)) {
    StudyRecord record(path, [&trouble](const std::string& m) { trouble = m; },
                       StudyRecord::Access::ReadOnly);
    for (const Text& name : record.Players()) players.emplace_back(name, record.HistoriesOf(name));
  }
  if (!trouble.empty()) {
    std::fprintf(stderr, "%s\n", trouble.c_str());
    return 1;
  }
  std::string csv = StudyCsv(players);
  return std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
