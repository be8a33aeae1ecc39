#include "records/file_lines.h"

#include <charconv>
#include <system_error>

#include "toolkit/text.h"
#include "toolkit/translation.h"

namespace {

// A line of a broken file may be huge, so only its start is quoted, cut between characters
// so the quote stays readable.
constexpr std::size_t kQuotedBytes = 60;

}  // namespace

std::string_view LineReader::Next() {
  std::size_t lf = rest_.find('\n');
  std::string_view line = rest_.substr(0, lf);
  rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
  // A CR right before the LF belongs to the line end; so does a last CR of a file that
  // was cut between CR and LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string QuoteLine(std::string_view line) {
  if (line.size() <= kQuotedBytes) return FillIn(Tr("Lines", "「%1」"), {ToUtf8(line)});
  std::size_t cut = 0;
  while (cut < line.size()) {
    std::size_t step = IsLeadByte(static_cast<unsigned char>(line[cut])) ? 2 : 1;
    if (cut + step > kQuotedBytes) break;
    cut += step;
  }
  return FillIn(Tr("Lines", "「%1…」(全 %2 バイト)"),
                {ToUtf8(line.substr(0, cut)), std::to_string(line.size())});
}

std::string ReadIntegerLine(std::string_view line, int& value) {
  if (line.empty()) return Tr("Lines", "が空です。整数が必要です。");
  std::string_view digits = line;
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  bool decimal = !digits.empty();
  for (char c : digits) decimal = decimal && c >= '0' && c <= '9';
  if (!decimal) return FillIn(Tr("Lines", "%1 は整数ではありません。"), {QuoteLine(line)});
  // from_chars takes a minus sign but not a plus sign.
  std::string_view signedDigits = line.front() == '+' ? digits : line;
  int read = 0;
  auto [end, ec] =
      std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), read);
  if (ec != std::errc() || end != signedDigits.data() + signedDigits.size())
    return FillIn(Tr("Lines", "%1 は大きすぎて読めません (-2147483648 から 2147483647 までです)。"),
                  {QuoteLine(line)});
  value = read;
  return "";
}
