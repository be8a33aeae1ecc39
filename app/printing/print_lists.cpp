// Printing the wrong-touch log as a study sheet, and the instructions, on the default
// printer: plain lines, no dialog, no preview.
#include <exception>
#include <functional>

#include "app/common/local_time.h"
#include "app/instructions/instructions_panel.h"
#include "app/results/results_panel.h"
#include "records/ranking.h"
#include "toolkit/printer.h"
#include "toolkit/translation.h"

namespace {

const char* const kIndent = "　　　　　　　　";
const char* const kDateIndent = "　　　　　　　　　　　　　　　　　　";
const char* const kTitleIndent = "　　　　　";

// One job: begun, written, and ended in every case. A failure to begin or write abandons
// the rest; it is raised after the job has been ended, so the device is never left open.
void PrintJob(tk::TextPrinter& printer, const std::function<void()>& writeLines) {
  try {
    printer.BeginDoc();
    writeLines();
  } catch (...) {
    try {
      printer.EndDoc();
    } catch (const std::exception&) {
      // The first error is the one worth showing.
    }
    throw;
  }
  printer.EndDoc();
}

}  // namespace

void ResultsScreen::SBtnRPrnClick(tk::Object*) {
  tk::TextPrinter& printer = tk::Printer();
  const Text indent = sj(kIndent);
  PrintJob(printer, [&] {
    printer.SetFontName(sj("ＤＦ行書体"));
    printer.SetFontSize(18);
    printer.WriteLine(indent);
    printer.WriteLine(indent);
    printer.WriteLine(sj(kTitleIndent) + sj(Tr("Printing", "☆　正しい歌を覚えましょう　☆")));
    printer.SetFontName(sj("ＭＳ 明朝"));
    printer.SetFontSize(10);
    const std::tm now = LocalNow();
    printer.WriteLine(sj(kDateIndent) + DateTimeStamp(now.tm_year + 1900, now.tm_mon + 1,
                                                      now.tm_mday, now.tm_hour, now.tm_min,
                                                      now.tm_sec));
    printer.WriteLine(indent);
    printer.SetFontSize(12);
    for (const Text& line : MemoOte->Lines()) printer.WriteLine(indent + line);
  });
}

void InstructionsPanel::SBtnKPrnClick(tk::Object*) {
  tk::TextPrinter& printer = tk::Printer();
  const Text indent = sj(kIndent);
  printer.SetFontName(sj("ＭＳ 明朝"));
  printer.SetFontSize(9);
  PrintJob(printer, [&] {
    for (const Text& line : MemoKihon->Lines()) printer.WriteLine(indent + line);
  });
}
