/*
 * Two commands read the study record of the current folder without changing it and write CSV. Both
 * catch the record's complaints in a local string and turn them into exit code 2. The study
 * figures are gathered whole before printing, while the readings are streamed in blocks.
 */
#include "app/stats/stats_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/launcher/options.h"
#include "app/stats/study.h"
#include "records/file_io.h"

namespace {

std::string RecordPath() {
  return StudyRecordIn(".");
}

bool Write(const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace

int PrintStudyRecord() {
  std::vector<PlayerStudy> players;
  std::string trouble;
  // Without a file no record is opened, and the empty player list goes on to StudyCsv.
  if (FileExists(RecordPath())) {
    StudyRecord record(RecordPath(), [&trouble](const std::string& m) { trouble = m; },
                       StudyRecord::Access::ReadOnly);
    for (const Text& name : record.Players())
      players.push_back({name, record.HistoriesOf(name, StudyFilter()), record.MemoriesOf(name)});
  }
  if (!trouble.empty()) {
    std::fprintf(stderr, "%s\n", trouble.c_str());
    return 2;
  }
  return FinishStandardOutput(Write(StudyCsv(players)));
}

int PrintReadings() {
  std::string trouble;
  std::unique_ptr<StudyRecord> record;
  if (FileExists(RecordPath()))
    record = std::make_unique<StudyRecord>(
        RecordPath(), [&trouble](const std::string& m) { trouble = m; },
        StudyRecord::Access::ReadOnly);
  // Trouble met while opening holds back even the header.
  bool written = trouble.empty() && Write(kReadingsHeader);
  if (written && record) {
    std::string block;
    record->ForEachReading([&](const ReadingLine& r) {
      block += ReadingCsvLine(r);
      if (block.size() > (1u << 16)) {
        // Write stands before the &&, so a later success cannot hide an earlier failure.
        written = Write(block) && written;
        block.clear();
      }
    });
    written = Write(block) && written;
  }
  if (!trouble.empty()) {
    std::fprintf(stderr, "%s\n", trouble.c_str());
    return 2;
  }
  return FinishStandardOutput(written);
}
