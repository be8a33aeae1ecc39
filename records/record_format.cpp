#include "records/record_format.h"

#include <stdexcept>

#include "records/file_lines.h"
#include "toolkit/translation.h"

namespace {

// The number fields, the only ones that can be bad.
enum class Field { kPoint, kHit, kMiss, kSpare };

const char* FieldName(Field f) {
  switch (f) {
    case Field::kPoint: return TrNoop("Records", "得点");
    case Field::kHit: return TrNoop("Records", "取った札の数");
    case Field::kMiss: return TrNoop("Records", "お手つきの数");
    case Field::kSpare: return TrNoop("Records", "予備の数値");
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
    std::string wrong = ReadIntegerLine(line, into);
    if (!wrong.empty()) Fail(slot, f, wrong);
  }

 private:
  [[noreturn]] void Fail(int slot, Field f, const std::string& what) {
    throw std::runtime_error(
        FillIn(Tr("Records", "記録ファイル「%1」の %2 行目 (%3 番目の記録の%4) %5"),
               {fileName_, std::to_string(lineNo_), std::to_string(slot),
                Tr("Records", FieldName(f)), what}));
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
