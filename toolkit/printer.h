#pragma once
// The printer text device: a line-oriented job on the default printer. Each line is drawn
// at the left edge of the printable area below the previous one, in the face and point size
// in effect when it is written; a line too wide for the page goes on over the next lines and
// a full page starts a new one. The face and size stay as the last print left them.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/text.h"

namespace tk {

class TextPrinter {
 public:
  TextPrinter() = default;
  virtual ~TextPrinter() = default;
  TextPrinter(const TextPrinter&) = delete;
  TextPrinter& operator=(const TextPrinter&) = delete;

  void SetFontName(const Text& face) { face_ = face; }
  const Text& FontName() const { return face_; }
  void SetFontSize(int points) { points_ = points; }
  int FontSize() const { return points_; }

  // Begins a job; throws std::runtime_error with a Japanese message when there is no
  // printer or the job cannot start.
  virtual void BeginDoc() = 0;
  virtual void WriteLine(const Text& line) = 0;
  // Ends the job and sends it to the printer. Does nothing when no job is open, so it can
  // be called after a failed BeginDoc or WriteLine.
  virtual void EndDoc() = 0;

 private:
  Text face_;
  int points_ = 10;
};

// Prints through Qt on the system's default printer (CUPS), or into a PDF file.
class SystemPrinter : public TextPrinter {
 public:
  SystemPrinter();
  ~SystemPrinter() override;
  // With a path the job is written to that PDF file instead of a printer.
  void SetPdfFile(const std::string& utf8Path) { pdfFile_ = utf8Path; }
  void BeginDoc() override;
  void WriteLine(const Text& line) override;
  void EndDoc() override;

 private:
  struct Job;
  std::string pdfFile_;
  std::unique_ptr<Job> job_;
};

// Keeps what a job would print, for tests.
class RecordingPrinter : public TextPrinter {
 public:
  struct Line {
    Text text;
    Text face;
    int points = 0;
    bool operator==(const Line&) const = default;
  };
  struct Job {
    std::vector<Line> lines;
    bool ended = false;
  };
  void BeginDoc() override;
  void WriteLine(const Text& line) override;
  void EndDoc() override;
  std::vector<Job> jobs;
  bool failBegin = false;  // BeginDoc throws as if there were no printer
  int failOnLine = 0;      // when > 0, writing that line of a job (from 1) throws

 private:
  bool open_ = false;
};

// The device the program prints on: the system printer unless a test has set another.
TextPrinter& Printer();
// Sets the device Printer() gives; nullptr goes back to the system printer.
void SetPrinter(TextPrinter* device);

}  // namespace tk
