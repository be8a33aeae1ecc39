/*
 * Reads an Audacity label export line by line into labels, stopping at the first line it cannot
 * accept. Each line is cut at its tabs into two times and an optional text, and the times are
 * checked against each other and against the label before. The result holds either the labels or
 * an error, never both.
 */
#include "records/audacity_labels.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "toolkit/translation.h"

namespace {

constexpr std::size_t kShownBytes = 80;

// A plain decimal: digits with at most one point, as Audacity writes them in any locale.
bool ReadSeconds(std::string_view field, double& seconds) {
  // The loop lets digits and one point through, so signs, exponents and "inf" are refused before
  // from_chars sees them. A lone "." passes the loop and is caught by the digit check.
  if (field.empty()) return false;
  bool digit = false, point = false;
  for (char c : field) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  if (!digit) return false;
  const char* end = field.data() + field.size();
  auto [at, error] = std::from_chars(field.data(), end, seconds, std::chars_format::fixed);
  return error == std::errc() && at == end && std::isfinite(seconds);
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
  return s;
}

}  // namespace

LabelFile ParseLabelFile(std::string_view bytes) {
  LabelFile file;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int number = 0;
  // Reads number by reference, so it reports the line being parsed. The labels gathered so far are
  // dropped.
  auto fail = [&](std::string_view line, const char* why) {
    file.labels.clear();
    file.errorLine = number;
    file.errorText = std::string(line.substr(0, kShownBytes));
    file.errorWhy = Tr("Voice files", why);
    return file;
  };
  // Below every time, so the first label passes the order check.
  double lastStart = -std::numeric_limits<double>::infinity();
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without a line end is still parsed, and takes all that remains.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\0') != std::string_view::npos) return fail(line, TrNoop("Voice files", "文字でないバイトがあります"));
    if (Trimmed(line).empty()) continue;
    if (line.front() == '\\') continue;  // the frequency range of the label above
    std::size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) return fail(line, TrNoop("Voice files", "開始と終了の時刻がタブで区切られていません"));
    std::size_t tab2 = line.find('\t', tab1 + 1);
    std::string_view first = Trimmed(line.substr(0, tab1));
    // In "1.5<TAB>2.0<TAB>ka" the tabs are at 3 and 7, so the second field is 3 bytes from 4.
    // Without a second tab it runs to the line's end and the text stays empty.
    std::string_view second =
        Trimmed(line.substr(tab1 + 1, tab2 == std::string_view::npos ? std::string_view::npos : tab2 - tab1 - 1));
    SoundLabel label;
    if (!ReadSeconds(first, label.startS) || !ReadSeconds(second, label.endS))
      return fail(line, TrNoop("Voice files", "時刻が秒の数ではありません"));
    // Equal times are allowed, so a label may mark a single point.
    if (label.endS < label.startS) return fail(line, TrNoop("Voice files", "終了が開始より前です"));
    if (label.startS < lastStart) return fail(line, TrNoop("Voice files", "開始が前の行より前です"));
    lastStart = label.startS;
    // Kept untrimmed, with any further tabs in it.
    if (tab2 != std::string_view::npos) label.text = std::string(line.substr(tab2 + 1));
    file.labels.push_back(std::move(label));
  }
  return file;
}
