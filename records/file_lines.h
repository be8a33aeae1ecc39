#pragma once
// Reading the line-based data files: lines split at LF with CR LF accepted, decimal integer
// lines, and the offending text quoted in error messages.

#include <string>
#include <string_view>

// Splits the data into lines; past the end every line is empty.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Next();

 private:
  std::string_view rest_;
};

// A line quoted for a message, as UTF-8; a long line shows only its start.
std::string QuoteLine(std::string_view line);

// Reads a decimal integer line (an optional sign, then digits). On failure returns what is
// wrong with the line, to follow the name of the line in a message; on success "".
std::string ReadIntegerLine(std::string_view line, int& value);
