/*
 * Turns the settings file into option values and back, one value per line, with the line's
 * position as its only key. ParseSettings pulls the lines in order through SettingsReader, which
 * counts them and throws Stop at a bad number; the values read until then are kept and the stop is
 * reported in the result. FormatSettings writes the same order, so the two must change together.
 */
#include "records/settings_format.h"

#include <algorithm>

#include "records/file_lines.h"
#include "toolkit/translation.h"

namespace {

// Indexed by line number, which starts at 1; the empty entry fills index 0.
const char* const kLineNames[kSettingsValueLines + 1] = {
    "",
    TrNoop("Settings", "出題形式"),
    TrNoop("Settings", "コンピュータの強さ"),
    TrNoop("Settings", "漢字とかなの切り替え"),
    TrNoop("Settings", "対戦の相手"),
    TrNoop("Settings", "音楽の入り切り"),
    TrNoop("Settings", "取り札の印の入り切り"),
    TrNoop("Settings", "札の書体"),
    TrNoop("Settings", "書体の大きさ"),
    TrNoop("Settings", "挿絵のファイル"),
    TrNoop("Settings", "音楽のファイル"),
    TrNoop("Settings", "画面の大きさ"),
    TrNoop("Settings", "キーの割り当て"),
    TrNoop("Settings", "予備の数値"),
    TrNoop("Settings", "甲の名前"),
    TrNoop("Settings", "乙の名前"),
    TrNoop("Settings", "名前の一覧の行数"),
};

// Carries a bad line from SettingsReader::Fail to ParseSettings, which catches it and turns it
// into a result.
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
    // Counted before the check, so that Fail names the line just read.
    ++lineNo_;
    std::string wrong = ReadIntegerLine(line, into);
    if (!wrong.empty()) Fail(wrong);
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
    throw Stop{lineNo_, FillIn(Tr("Settings", "設定ファイル「%1」の %2 行目 (%3) %4"),
                               {fileName_, std::to_string(lineNo_),
                                Tr("Settings", kLineNames[lineNo_]), what})};
  }

  LineReader lines_;
  const std::string& fileName_;
  int lineNo_ = 0;
};

// Zero counts as on: -5 gives -1, while 0 and 7 give 1.
int Switch(int v) { return v < 0 ? -1 : 1; }

// The text without its line ends (LF, or CR LF), so that it reads back as one line. LF
// never occurs as the second byte of a double-byte character, so this cannot split one.
Text OneLine(const Text& text) {
  Text out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      // Only a CR directly before the LF goes with it. A lone CR stays, and survives a reload
      // because LineReader drops just one CR per line.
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
  // Starting from `before` gives every line that is not reached its value.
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
    // Stored without a range check; a bad line leaves the earlier size, as ReadIntegerLine writes
    // only on success.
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
  // i counts lines, not names, so an empty line uses up a row: with NameRows 3, the lines "a", "",
  // "b" give two names.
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
