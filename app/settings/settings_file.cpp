// The settings file Data/ﾊﾟﾗﾒｰﾀ.dat: read once at start-up, written by the exit command.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/main.h"
#include "records/file_io.h"
#include "records/settings_format.h"

namespace {

const char* const kSettingsFile = "\\Data\\ﾊﾟﾗﾒｰﾀ.dat";
const char* const kDefaultPicture = "\\Bmp1\\メコン.bmp";

SettingsValues CurrentSettings(const TZashiki& z) {
  SettingsValues v;
  v.Keisiki = z.Keisiki;
  v.Tsuyosa = z.Tsuyosa;
  v.KanjiSign = z.KanjiSign;
  v.Taisen = z.Taisen;
  v.MusicSign = z.MusicSign;
  v.ToriSign = z.ToriSign;
  v.FontName = z.FontName;
  v.FontSize = z.FontSize;
  v.PictFile = z.PictFile;
  v.MusicFile = z.MusicFile;
  v.GamenSize = z.GamenSize;
  v.KeyMap = z.KeyMap;
  v.Spare15 = z.Spare15;
  v.NameA = z.NameA;
  v.NameB = z.NameB;
  v.NameRows = z.CBoxA->DropDownCount();
  v.Names = z.CBoxA->Items();
  return v;
}

void TakeSettings(TZashiki& z, const SettingsValues& v) {
  z.Keisiki = v.Keisiki;
  z.Tsuyosa = v.Tsuyosa;
  z.KanjiSign = v.KanjiSign;
  z.Taisen = v.Taisen;
  z.MusicSign = v.MusicSign;
  z.ToriSign = v.ToriSign;
  z.FontName = v.FontName;
  z.FontSize = v.FontSize;
  z.PictFile = v.PictFile;
  z.MusicFile = v.MusicFile;
  z.GamenSize = v.GamenSize;
  z.KeyMap = v.KeyMap;
  z.Spare15 = v.Spare15;
  z.NameA = v.NameA;
  z.NameB = v.NameB;
}

// Both lists start with their built-in names, which a saved list holds too: each name goes
// into each list once.
void AddNamesOnce(tk::ComboBox* box, const std::vector<Text>& names) {
  for (const Text& name : names) {
    std::vector<Text> items = box->Items();
    if (std::find(items.begin(), items.end(), name) == items.end()) box->AddItem(name);
  }
}

// The stored picture, else the one supplied in Bmp1, whose path is then kept. A picture that
// cannot be shown leaves the image as it was: the illustration is decoration only.
void ShowIllustration(TZashiki& z) {
  try {
    if (!z.PictFile.empty() && FileExists(ToUtf8(z.PictFile))) {
      const std::string stored = ToUtf8(z.PictFile);
      z.ImgS->LoadPicture(ReadFileBytes(stored), stored);
    } else {
      std::string picture = z.Dir(kDefaultPicture);
      if (!FileExists(picture)) return;
      z.ImgS->LoadPicture(ReadFileBytes(picture), picture);
      z.PictFile = sj(picture);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

void TZashiki::PLoad() {
  const std::string path = Dir(kSettingsFile);
  if (!FileExists(path)) return;  // a first run keeps every start-up value
  const SettingsRead read = ParseSettings(ReadFileBytes(path), CurrentSettings(*this), path);
  TakeSettings(*this, read.values);
  // After line 10 the music player takes the music file read, after line 12 the key fields
  // take the keys read. Each depends only on the lines before it, so both can follow the
  // whole read, and each happens only when the read got that far.
  if (read.linesRead >= 10) {
    // The stored music, loaded afresh. Reloading closes the piece that start-up has just
    // set playing, so it is played again: the music sounds from the first paint on, not
    // from the reading timer's first tick.
    oto4();
    if (MusicSign > 0) song4();
  }
  if (read.linesRead >= 12) KeysR();
  if (read.linesRead < kSettingsValueLines) throw std::runtime_error(read.error);
  CBoxA->SetDropDownCount(read.values.NameRows);
  CBoxB->SetDropDownCount(read.values.NameRows);
  AddNamesOnce(CBoxA, read.values.Names);
  AddNamesOnce(CBoxB, read.values.Names);
  ShowIllustration(*this);
}

void TZashiki::PSave() {
  Keys();
  const std::string path = Dir(kSettingsFile);
  WriteFileAtomically(path, FormatSettings(CurrentSettings(*this)));
}
