/*
 * Prints lines of text as a job, either painted through Qt or kept in memory. A job runs from
 * BeginDoc through WriteLine calls to EndDoc; a second BeginDoc before the end throws, and so does
 * a line outside a job. Printer() gives the installed device, or a single SystemPrinter made on
 * first use when none is installed.
 */
#include "toolkit/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>
#include <stdexcept>

#include "toolkit/qt_bridge.h"
#include "toolkit/translation.h"

namespace tk {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Where the row that starts at `from` must end so that it fits `width`: the longest run of
// whole characters that fits, but at least one character so that every row makes progress.
qsizetype RowEnd(const QString& s, qsizetype from, const QFontMetricsF& fm, qreal width) {
  // Steps over one whole character, two units for a surrogate pair; the position must lie inside
  // the string.
  auto next = [&s](qsizetype at) {
    return at + ((s.at(at).isHighSurrogate() && at + 1 < s.size()) ? 2 : 1);
  };
  qsizetype end = next(from);
  while (end < s.size()) {
    qsizetype further = next(end);
    // The whole run is measured again each time, so the spacing between characters is included. If
    // each character adds 30 and the width is 100, the row ends after three, since four would need
    // 120.
    if (fm.horizontalAdvance(s.mid(from, further - from)) > width) break;
    end = further;
  }
  return end;
}

// Not owned: a device set here must outlive its use or be replaced first.
TextPrinter* installed = nullptr;

}  // namespace

// The painter is declared after the printer so that it is destroyed first, while the device it
// paints on still exists.
struct SystemPrinter::Job {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  qreal y = 0;
  qreal width = 0;
  qreal height = 0;
};

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() {
  if (job_ && job_->painter.isActive()) job_->painter.end();
}

void SystemPrinter::BeginDoc() {
  if (job_) Fail(Tr("Printer", "前の印刷がまだ終わっていません。"));
  // The job stays local until every step has succeeded. A throw on the way leaves job_ empty, so
  // EndDoc does nothing and a later BeginDoc can try again.
  auto job = std::make_unique<Job>();
  if (pdfFile_.empty()) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
      Fail(Tr("Printer",
              "印刷できません。いつも使うプリンタが設定されていません。"
              "プリンタをつないで、システムの設定で「既定のプリンタ」を選んでください。"));
    job->printer.setPrinterName(info.printerName());
    job->printer.setOutputFormat(QPrinter::NativeFormat);
  } else {
    job->printer.setOutputFormat(QPrinter::PdfFormat);
    job->printer.setOutputFileName(QString::fromStdString(pdfFile_));
  }
  job->printer.setDocName(QStringLiteral("uta-garuta"));
  if (!job->painter.begin(&job->printer))
    Fail(FillIn(Tr("Printer", "プリンタ「%1」で印刷を始められません。"
                              "プリンタの電源とつなぎ方を確かめてください。"),
                {job->printer.printerName().toStdString()}));
  QRectF page = job->printer.pageRect(QPrinter::DevicePixel);
  job->width = page.width();
  job->height = page.height();
  job_ = std::move(job);
}

void SystemPrinter::WriteLine(const Text& line) {
  if (!job_) Fail(Tr("Printer", "印刷が始まっていないため、行を印刷できません。"));
  Job& j = *job_;
  QFont font = CanvasQFont(FontName(), 12);
  font.setPointSize(std::max(1, FontSize()));
  j.painter.setFont(font);
  // Measured for the printer, so the widths and heights are in the same device pixels as the page.
  QFontMetricsF fm(j.painter.font(), &j.printer);
  const QString s = ToQString(line);
  qsizetype from = 0;
  do {
    // An empty line still goes round once: it draws nothing but moves down by one line.
    qsizetype end = s.isEmpty() ? 0 : RowEnd(s, from, fm, j.width);
    // On a page 1000 high with a font height of 40, a row at 970 would reach 1010 and goes to a
    // new page. The test for y above 0 keeps a row taller than the page from leaving an empty page
    // before it.
    if (j.y > 0 && j.y + fm.height() > j.height) {
      if (!j.printer.newPage()) Fail(Tr("Printer", "プリンタで次のページに進めません。"));
      j.y = 0;
    }
    // drawText places the baseline, so the ascent is added to put the row's top at y.
    j.painter.drawText(QPointF(0, j.y + fm.ascent()), s.mid(from, end - from));
    j.y += fm.lineSpacing();
    from = end;
  } while (from < s.size());
  if (j.printer.printerState() == QPrinter::Error)
    Fail(Tr("Printer", "印刷中にプリンタでエラーが起きました。"));
}

void SystemPrinter::EndDoc() {
  if (!job_) return;
  // Taken out of job_ before anything can throw, so the printer is ready for a new job even when
  // finishing this one fails.
  std::unique_ptr<Job> job = std::move(job_);
  bool ended = job->painter.end();
  if (!ended || job->printer.printerState() == QPrinter::Error)
    Fail(Tr("Printer", "印刷を仕上げてプリンタに送ることができませんでした。"));
}

void RecordingPrinter::BeginDoc() {
  if (failBegin) Fail(Tr("Printer", "印刷できません。いつも使うプリンタが設定されていません。"));
  if (open_) Fail(Tr("Printer", "前の印刷がまだ終わっていません。"));
  open_ = true;
  jobs.push_back({});
}

void RecordingPrinter::WriteLine(const Text& line) {
  if (!open_) Fail(Tr("Printer", "印刷が始まっていないため、行を印刷できません。"));
  // The kept lines plus one is the number of the line being written: with failOnLine at 3 it
  // throws once two are kept. The failing line is not recorded and the job stays open.
  if (failOnLine > 0 && jobs.back().lines.size() + 1 == static_cast<std::size_t>(failOnLine))
    Fail(Tr("Printer", "印刷中にプリンタでエラーが起きました。"));
  jobs.back().lines.push_back({line, FontName(), FontSize()});
}

void RecordingPrinter::EndDoc() {
  if (!open_) return;
  open_ = false;
  jobs.back().ended = true;
}

TextPrinter& Printer() {
  static SystemPrinter system;
  return installed != nullptr ? *installed : system;
}

void SetPrinter(TextPrinter* device) { installed = device; }

}  // namespace tk
