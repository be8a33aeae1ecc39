// Writing the poem table out as a CSV file for other programs.
#include "app/results/results_panel.h"
#include "records/file_io.h"
#include "records/poem_csv.h"
#include "toolkit/dialogs.h"
#include "toolkit/translation.h"

void ResultsScreen::SBtextClick(tk::Object*) {
  WriteFileAtomically(folder_.Dir("\\Data\\百人一首.csv"),
                      FormatPoemCsv([this](int n, int v) -> const Text& { return uta_[n][v]; }));
  tk::ShowInformation(
      sj(Tr("Results", "起動場所のフォルダに\n\n百人一首の\n\nＣＳＶデータを保存しました。")));
}
