// Printing the wrong-touch log and the instructions from their buttons: the lines, faces and
// sizes a job receives, a failing printer, and real jobs rendered to PDF.
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/printer.h"
#include "toolkit/translator.h"

namespace fs = std::filesystem;
using Line = tk::RecordingPrinter::Line;

namespace {

const char* const kIndent = "　　　　　　　　";
const char* const kDateIndent = "　　　　　　　　　　　　　　　　　　";
const char* const kTitle = "　　　　　☆　正しい歌を覚えましょう　☆";

Line L(const std::string& utf8, const char* face, int points) {
  return Line{sj(utf8), sj(face), points};
}

// The output of a command, or a failed test when it cannot run.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << out;
  return out;
}

// The text of a PDF with every kind of blank taken out, so that indents and the breaks of
// wrapped lines do not matter.
std::string Squeezed(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8.compare(i, 3, "　") == 0) {
      i += 2;
    } else if (utf8[i] != ' ' && utf8[i] != '\n' && utf8[i] != '\f' && utf8[i] != '\r') {
      out += utf8[i];
    }
  }
  return out;
}

int PageCount(const fs::path& pdf) {
  const std::string info = Output("pdfinfo '" + pdf.string() + "'");
  std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::vector<std::string> Lines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = utf8.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(utf8.substr(from, at - from));
  return lines;
}

class PrintTest : public DealtGameTest {
 protected:
  void SetUp() override {
    DealtGameTest::SetUp();
    tk::SetPrinter(&recording);
  }
  void TearDown() override {
    tk::SetPrinter(nullptr);
    DealtGameTest::TearDown();
  }
  void PrintLog() {
    z().resultsScreen.SBtnResClick(&z());  // the results screen holds the log's print button
    tk::test::Click(z().resultsScreen.SBtnRPrn);
  }
  void PrintInstructions() {
    z().instructions.N11Click(&z());  // the instructions panel holds the other one
    tk::test::Click(z().instructions.SBtnKPrn);
  }
  std::vector<Line> Header(const Text& dateLine) const {
    return {L(kIndent, "ＤＦ行書体", 18), L(kIndent, "ＤＦ行書体", 18),
            L(kTitle, "ＤＦ行書体", 18), Line{dateLine, sj("ＭＳ 明朝"), 10},
            L(kIndent, "ＭＳ 明朝", 10)};
  }
  // The date line as printed, when it shows a moment between `before` and now in the
  // results screen's form, yy/MM/dd HH:mm:ss (the time left out at 00:00:00).
  Text DateLineOf(const tk::RecordingPrinter::Job& job, const Text& before) const {
    const Text printed = job.lines.at(3).text;
    const Text now = Stamp();
    const Text indent = sj(kDateIndent);
    EXPECT_EQ(printed.substr(0, indent.size()), indent);
    const Text date = printed.substr(std::min(indent.size(), printed.size()));
    auto same = [&date](const Text& stamp) {
      return date == stamp || (stamp.substr(8) == " 00:00:00" && date == stamp.substr(0, 8));
    };
    EXPECT_TRUE(same(before) || same(now)) << U8(date) << " printed, between " << before
                                           << " and " << now;
    return printed;
  }
  static Text Stamp() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%y/%m/%d %H:%M:%S", &local);
    return text;
  }
  std::string Errors() const {
    std::string all;
    for (const auto& b : tk::ShownBoxes())
      if (b.kind == tk::BoxKind::Error) all += b.text + "\n";
    return all;
  }

  tk::RecordingPrinter recording;
};

TEST_F(PrintTest, EmptyLogPrintsTheHeaderOnly) {
  ASSERT_EQ(z().resultsScreen.MemoOte->Count(), 0);
  const Text before = Stamp();
  PrintLog();
  ASSERT_EQ(recording.jobs.size(), 1u);
  const auto& job = recording.jobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.lines, Header(DateLineOf(job, before)));
  EXPECT_TRUE(Errors().empty()) << Errors();
}

// The sheet's title speaks the language in use when it is printed; its place, face and
// size, and the rest of the sheet, stay as they are.
TEST_F(PrintTest, TheTitleIsPrintedInTheLanguageInUse) {
  tk::UseLanguage(Language::English);
  const Text before = Stamp();
  PrintLog();
  tk::UseLanguage(Language::Japanese);
  ASSERT_EQ(recording.jobs.size(), 1u);
  const auto& job = recording.jobs[0];
  std::vector<Line> header = Header(DateLineOf(job, before));
  header[2] = L("　　　　　* Learn the right poems by heart *", "ＤＦ行書体", 18);
  EXPECT_EQ(job.lines, header);
}

// The date line has the results screen's fixed form whatever the locale, which would
// write "24 Dec 2026 20:01:55" in its own.
TEST_F(PrintTest, DateLineKeepsItsFormInAnyLocale) {
  for (const char* locale : {"C.UTF-8", "POSIX"})
    EXPECT_EQ(RunAgain("PrintTest.EmptyLogPrintsTheHeaderOnly",
                       {std::string("LC_ALL=") + locale, std::string("LANG=") + locale}),
              0)
        << locale;
}

TEST_F(PrintTest, LogLinesFollowTheHeaderIndentedAtTwelvePoints) {
  std::vector<std::string> log = {"秋の田の　かり穂の庵の", "", "わが衣手は　露にぬれつつ",
                                  "お手つき 3", "ＡＢＣ abc"};
  for (const std::string& line : log) z().resultsScreen.MemoOte->Add(sj(line));
  const Text before = Stamp();
  PrintLog();
  ASSERT_EQ(recording.jobs.size(), 1u);
  const auto& job = recording.jobs[0];
  std::vector<Line> expected = Header(DateLineOf(job, before));
  for (const std::string& line : log) expected.push_back(L(kIndent + line, "ＭＳ 明朝", 12));
  EXPECT_EQ(job.lines, expected);
  EXPECT_TRUE(job.ended);
}

TEST_F(PrintTest, InstructionsAfterTheLogAreAtNinePoints) {
  z().resultsScreen.MemoOte->Add(sj("一行"));
  PrintLog();
  PrintInstructions();
  ASSERT_EQ(recording.jobs.size(), 2u);
  const auto& job = recording.jobs[1];
  const std::vector<Text>& text = z().instructions.MemoKihon->Lines();
  ASSERT_FALSE(text.empty());
  std::vector<Line> expected;
  for (const Text& line : text) expected.push_back(Line{sj(kIndent) + line, sj("ＭＳ 明朝"), 9});
  EXPECT_EQ(job.lines, expected);
  EXPECT_TRUE(job.ended);
}

TEST_F(PrintTest, FailingPrinterShowsTheErrorEndsTheJobAndTheGameGoesOn) {
  recording.failBegin = true;
  PrintLog();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_NE(Errors().find("プリンタ"), std::string::npos) << Errors();
  EXPECT_TRUE(recording.jobs.empty());

  recording.failBegin = false;
  recording.failOnLine = 3;  // the device fails in the middle of the job
  PrintInstructions();
  ASSERT_EQ(tk::ShownBoxes().size(), 2u);
  ASSERT_EQ(recording.jobs.size(), 1u);
  EXPECT_EQ(recording.jobs[0].lines.size(), 2u) << "the rest is abandoned";
  EXPECT_TRUE(recording.jobs[0].ended) << "the device is closed all the same";

  recording.failOnLine = 0;
  PrintLog();  // the next print works
  ASSERT_EQ(recording.jobs.size(), 2u);
  EXPECT_EQ(recording.jobs[1].lines.size(), 5u);
  EXPECT_EQ(tk::ShownBoxes().size(), 2u);
}

// The real device renders into a PDF; its text is read back with pdftotext.
TEST_F(PrintTest, PdfJobHoldsTheLinesWrapsWideOnesAndStartsNewPages) {
  tk::SystemPrinter pdf;
  const fs::path file = Folder() / "log.pdf";
  pdf.SetPdfFile(file.string());
  tk::SetPrinter(&pdf);
  std::string wide;
  for (int i = 0; i < 12; ++i) wide += "これは紙の幅に収まらない長い行です" + std::to_string(i);
  z().resultsScreen.MemoOte->Add(sj("秋の田の　かり穂の庵の　苫をあらみ"));
  z().resultsScreen.MemoOte->Add(sj(wide));
  PrintLog();
  ASSERT_TRUE(Errors().empty()) << Errors();
  const std::string text = Output("pdftotext -layout -enc UTF-8 '" + file.string() + "' -");
  const std::string squeezed = Squeezed(text);
  EXPECT_NE(squeezed.find("☆正しい歌を覚えましょう☆"), std::string::npos) << text;
  EXPECT_NE(squeezed.find("秋の田のかり穂の庵の苫をあらみ" + Squeezed(wide)), std::string::npos)
      << "every line in order, the wide one whole: " << text;
  std::size_t longest = 0;
  for (const std::string& line : Lines(text)) longest = std::max(longest, line.size());
  EXPECT_LT(longest, wide.size()) << "the wide line goes on over the next lines";
  EXPECT_EQ(PageCount(file), 1);
  const std::string fonts = Output("pdffonts '" + file.string() + "'");
  EXPECT_NE(fonts.find("KouzanBrushFontGyousyo"), std::string::npos) << "the title's face: " << fonts;
  EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << "the lines' face: " << fonts;

  // Far more lines than a page holds: all of them, over several pages, none lost.
  std::vector<Text> many;
  std::string all;
  for (int i = 1; i <= 150; ++i) {
    many.push_back(sj("説明の行 " + std::to_string(i)));
    all += "説明の行" + std::to_string(i);
  }
  z().instructions.MemoKihon->SetLines(many);
  const fs::path second = Folder() / "instructions.pdf";
  pdf.SetPdfFile(second.string());
  PrintInstructions();
  ASSERT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(Squeezed(Output("pdftotext -layout -enc UTF-8 '" + second.string() + "' -")), all);
  EXPECT_GE(PageCount(second), 2);
}

// Jobs on the system printer itself, run by the CupsPrintEndToEnd test (not by the plain
// test run, where they could reach a real printer): each in a process of its own whose
// CUPS_SERVER names the scheduler, private to the test or not there at all.
class CupsPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    if (std::getenv("UTA_CUPS_TEST") == nullptr)
      GTEST_SKIP() << "run by the CupsPrintEndToEnd test, which sets up the scheduler";
    tk::SetPrinter(nullptr);  // the system printer
  }
};

TEST_F(CupsPrintTest, NoSchedulerIsAPlainError) {
  PrintLog();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_NE(Errors().find("プリンタが設定されていません"), std::string::npos) << Errors();
  tk::SetPrinter(&recording);
  PrintInstructions();
  EXPECT_EQ(recording.jobs.size(), 1u) << "the game goes on and prints once a device is there";
}

TEST_F(CupsPrintTest, JobReachesTheDefaultQueue) {
  const char* out = std::getenv("UTA_CUPS_OUT");
  ASSERT_NE(out, nullptr) << "UTA_CUPS_OUT names the folder of the kept jobs";
  z().resultsScreen.MemoOte->Add(sj("田子の浦に　うち出でてみれば"));
  PrintLog();
  ASSERT_TRUE(Errors().empty()) << Errors();
  // The scheduler hands the job to the queue's device a moment after it is submitted; the
  // device names the file only once it is whole.
  fs::path job;
  for (int i = 0; i < 200 && job.empty(); ++i) {
    for (const auto& entry : fs::directory_iterator(out))
      if (entry.path().extension() == ".pdf" && fs::file_size(entry.path()) > 0) job = entry.path();
    if (job.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(job.empty()) << "no job arrived in " << out;
  const std::string text = Squeezed(Output("pdftotext -layout -enc UTF-8 '" + job.string() + "' -"));
  EXPECT_NE(text.find("☆正しい歌を覚えましょう☆"), std::string::npos) << text;
  EXPECT_NE(text.find("田子の浦にうち出でてみれば"), std::string::npos) << text;
}

}  // namespace
