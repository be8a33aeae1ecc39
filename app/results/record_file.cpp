// Loading and saving the stored results. A save merges what the file holds by then, under
// a lock, so that two copies of the game in one play folder both keep their results; a
// damaged file is kept aside under a new name and the results screen opens all the same.
#include <exception>
#include <string>

#include "app/results/results_panel.h"
#include "app/sound/sound.h"
#include "game/seiseki.h"
#include "records/file_io.h"
#include "records/ranking.h"
#include "records/record_format.h"
#include "toolkit/dialogs.h"
#include "toolkit/translation.h"

namespace {

const char* const kRecordFile = "\\Data\\記録.dat";

// Reads the stored results into `t`; the trouble to tell the player, or nothing. A file
// that cannot be read is left as it is; a damaged one is set aside, so that the next save
// starts a new file beside it, and what was read before the damage stays in `t`.
std::string ReadStored(const std::string& path, SeisekiTable& t) {
  if (!FileExists(path)) return {};
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception& e) {
    return e.what();
  }
  try {
    ParseRecords(bytes, t, path);
  } catch (const std::exception& e) {
    const std::string aside = SetDamagedFileAside(path);
    return std::string(e.what()) +
           (aside.empty()
                ? "\n" + Tr("Results",
                            "記録のファイルは壊れていますが、名前を変えて残せませんでした。")
                : "\n" + FillIn(Tr("Results",
                                   "壊れた記録のファイルは「%1」と名前を変えて残しました。"
                                   "保存すると新しい記録を始めます。"),
                                {aside}));
  }
  return {};
}

void Tell(const std::string& trouble) {
  if (!trouble.empty()) tk::ShowError(trouble);
}

}  // namespace

void ResultsScreen::ResLD() { Tell(ReadStored(folder_.Dir(kRecordFile), results_.Seiseki)); }

void ResultsScreen::ResSV() {
  sounds_.song1();
  const std::string path = folder_.Dir(kRecordFile);
  // Trouble with the stored file is told once the lock is let go, so that another copy of
  // the game saving meanwhile does not wait for the player to close the box.
  std::string trouble;
  WithFolderLock(path, [&] {
    SeisekiTable inFile;
    trouble = ReadStored(path, inFile);
    if (MergeStoredResults(results_.Seiseki, inFile) > 0)
      RankingLines(results_.Seiseki, results_.ResLine);
    WriteFileAtomically(path, FormatRecords(results_.Seiseki));
  });
  Tell(trouble);
}

void ResultsScreen::ResSVErased() {
  sounds_.song1();
  const std::string path = folder_.Dir(kRecordFile);
  WithFolderLock(path, [&] { WriteFileAtomically(path, FormatRecords(results_.Seiseki)); });
}
