#include "records/settings_format.h"

#include <algorithm>
#include <charconv>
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

  bool AtEnd() const { return rest_.empty(); }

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

const char* const kLineNames[kSettingsValueLines + 1] = {
    "",
    "出題形式",
    "コンピュータの強さ",
    "漢字とかなの切り替え",
    "対戦の相手",
    "音楽の入り切り",
    "取り札の印の入り切り",
    "札の書体",
    "書体の大きさ",
    "挿絵のファイル",
    "音楽のファイル",
    "画面の大きさ",
    "キーの割り当て",
    "予備の数値",
    "甲の名前",
    "乙の名前",
    "名前の一覧の行数",
};

struct Stop {
  int line;
  std::string message;
};

class SettingsReader {
 public:
  SettingsReader(std::string_view bytes, const std::string& fileName)
      : lines_(bytes), fileName_(fileName) {}

  void ReadNumber(int& into) {
    std::string_view line = lines_.Next();
    ++lineNo_;
    if (line.empty()) Fail("が空です。整数が必要です。");
    std::string_view digits = line;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    bool decimal = !digits.empty();
    for (char c : digits) decimal = decimal && c >= '0' && c <= '9';
    if (!decimal) Fail(Quote(line) + " は整数ではありません。");
    // from_chars takes a minus sign but not a plus sign.
    std::string_view signedDigits = line.front() == '+' ? digits : line;
    int value = 0;
    auto [end, ec] =
        std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
    if (ec != std::errc() || end != signedDigits.data() + signedDigits.size())
      Fail(Quote(line) + " は大きすぎて読めません (-2147483648 から 2147483647 までです)。");
    into = value;
  }

  // Texts are kept byte for byte, even bytes that are not Shift-JIS, so that a save writes
  // back what the file held.
  void ReadText(Text& into) {
    into.assign(lines_.Next());
    ++lineNo_;
  }

  // A name line; false when it is empty.
  bool ReadName(Text& into) {
    std::string_view line = lines_.Next();
    if (line.empty()) return false;
    into.assign(line);
    return true;
  }

  bool AtEnd() const { return lines_.AtEnd(); }
  int LineNo() const { return lineNo_; }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw Stop{lineNo_, "設定ファイル「" + fileName_ + "」の " + std::to_string(lineNo_) +
                            " 行目 (" + kLineNames[lineNo_] + ") " + what};
  }

  LineReader lines_;
  const std::string& fileName_;
  int lineNo_ = 0;
};

int Switch(int v) { return v < 0 ? -1 : 1; }

// The text without its line ends (LF, or CR LF), so that it reads back as one line. LF
// never occurs as the second byte of a double-byte character, so this cannot split one.
Text OneLine(const Text& text) {
  Text out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      if (!out.empty() && out.back() == '\r') out.pop_back();
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

SettingsRead ParseSettings(std::string_view bytes, const SettingsValues& before,
                           const std::string& fileName) {
  SettingsRead r;
  r.values = before;
  SettingsValues& v = r.values;
  SettingsReader in(bytes, fileName);
  try {
    int n = 0;
    in.ReadNumber(n);
    v.Keisiki = std::clamp(n, 1, 4);
    in.ReadNumber(n);
    v.Tsuyosa = std::clamp(n, 1, 6);
    in.ReadNumber(n);
    v.KanjiSign = Switch(n);
    in.ReadNumber(n);
    v.Taisen = n == 1 ? 1 : 0;
    in.ReadNumber(n);
    v.MusicSign = Switch(n);
    in.ReadNumber(n);
    v.ToriSign = Switch(n);
    in.ReadText(v.FontName);
    in.ReadNumber(v.FontSize);
    in.ReadText(v.PictFile);
    in.ReadText(v.MusicFile);
    v.MusicSign = 1;  // the music is always on after a load
    in.ReadNumber(n);
    v.GamenSize = std::clamp(n, 1, 3);
    in.ReadText(v.KeyMap);
    in.ReadNumber(v.Spare15);
    in.ReadText(v.NameA);
    in.ReadText(v.NameB);
    in.ReadNumber(n);
    v.NameRows = std::clamp(n, 0, kMaxNameRows);
  } catch (const Stop& stop) {
    r.linesRead = stop.line - 1;
    r.stoppedAt = stop.line;
    r.error = stop.message;
    return r;
  }
  r.linesRead = kSettingsValueLines;
  v.Names.clear();
  for (int i = 0; i < v.NameRows && !in.AtEnd(); ++i) {
    Text name;
    if (in.ReadName(name)) v.Names.push_back(std::move(name));
  }
  return r;
}

Text FormatSettings(const SettingsValues& v) {
  Text out;
  auto line = [&out](const Text& text) { out += OneLine(text) + "\r\n"; };
  for (int n : {v.Keisiki, v.Tsuyosa, v.KanjiSign, v.Taisen, v.MusicSign, v.ToriSign})
    line(IntText(n));
  line(v.FontName);
  line(IntText(v.FontSize));
  line(v.PictFile);
  line(v.MusicFile);
  line(IntText(v.GamenSize));
  line(v.KeyMap);
  line(IntText(v.Spare15));
  line(v.NameA);
  line(v.NameB);
  line(IntText(v.NameRows));
  for (int i = 0; i < v.NameRows; ++i)
    line(static_cast<std::size_t>(i) < v.Names.size() ? v.Names[static_cast<std::size_t>(i)]
                                                      : Text());
  return out;
}
