#include "records/record_format.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

// Offending text is quoted in messages; a line of a broken file may be huge, so only its
// start is shown, cut between characters so the quote stays readable.
constexpr std::size_t kQuotedBytes = 60;

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string Quote(std::string_view line) {
  if (line.size() <= kQuotedBytes) return "「" + ToUtf8(line) + "」";
  std::size_t cut = 0;
  while (cut < line.size()) {
    std::size_t step = IsLeadByte(static_cast<unsigned char>(line[cut])) ? 2 : 1;
    if (cut + step > kQuotedBytes) break;
    cut += step;
  }
  return "「" + ToUtf8(line.substr(0, cut)) + "…」(全 " + std::to_string(line.size()) +
         " バイト)";
}

// Splits the data into lines; past the end every line is empty.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view Next() {
    std::size_t lf = rest_.find('\n');
    std::string_view line = rest_.substr(0, lf);
    rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
    // A CR right before the LF belongs to the line end; so does a last CR of a file that
    // was cut between CR and LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
};

// The number fields, the only ones that can be bad.
enum class Field { kPoint, kHit, kMiss, kSpare };

const char* FieldName(Field f) {
  switch (f) {
    case Field::kPoint: return "得点";
    case Field::kHit: return "取った札の数";
    case Field::kMiss: return "お手つきの数";
    case Field::kSpare: return "予備の数値";
  }
  return "";
}

class RecordReader {
 public:
  RecordReader(std::string_view bytes, const std::string& fileName)
      : lines_(bytes), fileName_(fileName) {}

  // Names and dates are kept byte for byte, whatever program wrote them: bytes that are
  // not Shift-JIS only show as a replacement character, and saving writes them back.
  void ReadText(Text& into) {
    into.assign(lines_.Next());
    ++lineNo_;
  }

  void ReadNumber(int slot, Field f, int& into) {
    std::string_view line = lines_.Next();
    ++lineNo_;
    if (line.empty()) Fail(slot, f, "が空です。整数が必要です。");
    std::string_view digits = line;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    bool decimal = !digits.empty();
    for (char c : digits) decimal = decimal && c >= '0' && c <= '9';
    if (!decimal) Fail(slot, f, Quote(line) + " は整数ではありません。");
    // from_chars takes a minus sign but not a plus sign.
    std::string_view signedDigits = line.front() == '+' ? digits : line;
    int value = 0;
    auto [end, ec] =
        std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
    if (ec != std::errc() || end != signedDigits.data() + signedDigits.size())
      Fail(slot, f,
           Quote(line) + " は大きすぎて読めません (-2147483648 から 2147483647 までです)。");
    into = value;
  }

 private:
  [[noreturn]] void Fail(int slot, Field f, const std::string& what) {
    throw std::runtime_error("記録ファイル「" + fileName_ + "」の " + std::to_string(lineNo_) +
                             " 行目 (" + std::to_string(slot) + " 番目の記録の" + FieldName(f) +
                             ") " + what);
  }

  LineReader lines_;
  const std::string& fileName_;
  int lineNo_ = 0;
};

}  // namespace

Text FormatRecords(const SeisekiTable& t) {
  Text out;
  for (int i = 1; i <= kStoredRecords; ++i) {
    const Tseiseki& r = t[i];
    out += r.Name + "\r\n";
    out += IntText(r.Point) + "\r\n";
    out += IntText(r.Hit) + "\r\n";
    out += IntText(r.Miss) + "\r\n";
    out += IntText(r.Spare) + "\r\n";
    out += r.DateText + "\r\n";
  }
  return out;
}

void ParseRecords(std::string_view bytes, SeisekiTable& t, const std::string& fileName) {
  RecordReader in(bytes, fileName);
  for (int i = 1; i <= kStoredRecords; ++i) {
    Tseiseki& r = t[i];
    in.ReadText(r.Name);
    in.ReadNumber(i, Field::kPoint, r.Point);
    in.ReadNumber(i, Field::kHit, r.Hit);
    in.ReadNumber(i, Field::kMiss, r.Miss);
    in.ReadNumber(i, Field::kSpare, r.Spare);
    in.ReadText(r.DateText);
  }
}

Text OneLineName(const Text& name) {
  // CR and LF never occur as the second byte of a double-byte character, so removing
  // them byte by byte cannot split one.
  Text out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '\r' && c != '\n') out += c;
  return out;
}
