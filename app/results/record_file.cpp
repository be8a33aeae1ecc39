// Loading and saving the stored results. A save merges what the file holds by then, under
// a lock, so that two copies of the game in one play folder both keep their results; a
// damaged file is kept aside under a new name and the results screen opens all the same.
#include <exception>
#include <string>

#include "app/main.h"
#include "records/file_io.h"
#include "records/ranking.h"
#include "records/record_format.h"
#include "toolkit/dialogs.h"

namespace {

const char* const kRecordFile = "\\Data\\記録.dat";

// Reads the stored results into `t`. A file that cannot be read is told and left as it
// is; a damaged one is set aside, so that the next save starts a new file beside it, and
// what was read before the damage stays in `t`.
void ReadStored(const std::string& path, SeisekiTable& t) {
  if (!FileExists(path)) return;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception& e) {
    tk::ShowError(e.what());
    return;
  }
  try {
    ParseRecords(bytes, t, path);
  } catch (const std::exception& e) {
    const std::string aside = SetDamagedFileAside(path);
    tk::ShowError(std::string(e.what()) +
                  (aside.empty() ? "\n記録のファイルは壊れていますが、名前を変えて残せませんでした。"
                                 : "\n壊れた記録のファイルは「" + aside +
                                       "」と名前を変えて残しました。保存すると新しい記録を始めます。"));
  }
}

}  // namespace

void ResultsScreen::ResLD() { ReadStored(z.Dir(kRecordFile), z.results.Seiseki); }

void ResultsScreen::ResSV() {
  z.sounds.song1();
  const std::string path = z.Dir(kRecordFile);
  WithFolderLock(path, [&] {
    SeisekiTable inFile;
    ReadStored(path, inFile);
    if (MergeStoredResults(z.results.Seiseki, inFile) > 0)
      for (int m = 1; m <= 101; ++m) z.results.ResLine[m] = RankingLine(m, z.results.Seiseki[m]);
    WriteFileAtomically(path, FormatRecords(z.results.Seiseki));
  });
}

void ResultsScreen::ResSVErased() {
  z.sounds.song1();
  const std::string path = z.Dir(kRecordFile);
  WithFolderLock(path, [&] { WriteFileAtomically(path, FormatRecords(z.results.Seiseki)); });
}
