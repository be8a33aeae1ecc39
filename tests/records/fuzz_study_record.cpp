// libFuzzer target: any bytes, as the study record's file, are read by the commands' reader
// and then played into by the game without a crash, a hang or a sanitizer report. The reader
// changes nothing: the file is the same bytes after it, and nothing is made beside it. The
// game's open upgrades an earlier version in place, labels a wrongly labelled one, sets a
// damaged one aside or leaves it alone, and records on.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/study_record.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    // In memory where there is such a folder: the record syncs its file at every match's end.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path f = base / ("fuzz-study-record-" + std::to_string(::getpid()));
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Files() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++n;
  return n;
}

void ReadAll(StudyRecord& r) {
  StudyFilter everything;
  for (const Text& name : r.Players()) {
    (void)r.HistoriesOf(name);
    (void)r.HistoriesOf(name, everything);
    (void)r.ProgressOf(name);
    (void)r.MatchesOf(name, everything);
    (void)r.ConfusedPairsOf(name, everything, 10);
    (void)r.MemoriesOf(name);
  }
  (void)r.WeakPractice();
  (void)r.KimarijiPractice();
  r.ForEachReading([](const ReadingLine& l) { (void)ReadingCsvLine(l); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& e : fs::directory_iterator(Folder())) fs::remove_all(e.path());
  const fs::path path = Folder() / "学習記録.db";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << bytes;

  {
    StudyRecord reader(path.string(), [](const std::string&) {}, StudyRecord::Access::ReadOnly);
    ReadAll(reader);
  }
  if (Bytes(path) != bytes) Fail("the reader changed the record");
  if (Files() != 1) Fail("the reader made a file beside the record");

  StudyRecord game(path.string(), [](const std::string&) {});
  MatchSetup setup;
  setup.twoPlayers = true;
  setup.nameA = "A";
  setup.nameB = "B";
  game.MatchStarted(setup);
  game.CardTaken(Taker::PlayerA, 1, 7, 12, 19, 1200);
  game.WrongTouch(Taker::PlayerB, 2, 3, 9);
  game.ReadingEnded(2, 9);
  game.SetWeakPractice(true);
  game.MatchEnded();
  ReadAll(game);
  return 0;
}
