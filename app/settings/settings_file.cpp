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

// The file keeps the options under their own names, and the name lists beside them.
SettingsValues CurrentSettings(const TZashiki& z) {
  SettingsValues v;
  static_cast<GameOptions&>(v) = z.options;
  v.NameRows = z.registration.CBoxA->DropDownCount();
  v.Names = z.registration.CBoxA->Items();
  return v;
}

// What the file did not hold is read back as it was before the read.
void TakeSettings(TZashiki& z, const SettingsValues& v) { z.options = v; }

// Both lists start with their built-in names, which a saved list holds too: each name goes
// into each list once.
void AddNamesOnce(tk::ComboBox* box, const std::vector<Text>& names) {
  for (const Text& name : names) {
    std::vector<Text> items = box->Items();
    if (std::find(items.begin(), items.end(), name) == items.end()) box->AddItem(name);
  }
}

// The picture supplied in Bmp1, when it is there.
bool ShowDefaultPicture(TZashiki& z) {
  const std::string picture = z.Dir(kDefaultPicture);
  if (!FileExists(picture)) return false;
  z.side.ImgS->LoadPicture(ReadFileBytes(picture), picture);
  return true;
}

// The stored picture, else the one supplied in Bmp1, whose path is then kept. A picture that
// cannot be shown leaves the image as it was: the illustration is decoration only.
void ShowIllustration(TZashiki& z) {
  try {
    if (!z.options.PictFile.empty() && FileExists(ToUtf8(z.options.PictFile))) {
      const std::string stored = ToUtf8(z.options.PictFile);
      z.side.ImgS->LoadPicture(ReadFileBytes(stored), stored);
    } else if (ShowDefaultPicture(z)) {
      z.options.PictFile = sj(z.Dir(kDefaultPicture));
    }
  } catch (const std::exception&) {
  }
}

// A first run shows the supplied picture too, rather than a blank frame until the second
// run; its path is left unstored, so the settings a first run writes are as they were.
void ShowFirstRunPicture(TZashiki& z) {
  try {
    ShowDefaultPicture(z);
  } catch (const std::exception&) {
  }
}

}  // namespace

void TZashiki::PLoad() {
  const std::string path = Dir(kSettingsFile);
  if (!FileExists(path)) {  // a first run keeps every start-up value
    ShowFirstRunPicture(*this);
    return;
  }
  const SettingsRead read = ParseSettings(ReadFileBytes(path), CurrentSettings(*this), path);
  TakeSettings(*this, read.values);
  // After line 10 the music player takes the music file read, after line 12 the key fields
  // take the keys read. Each depends only on the lines before it, so both can follow the
  // whole read, and each happens only when the read got that far.
  if (read.linesRead >= 10) {
    // The stored music, loaded afresh. Reloading closes the piece that start-up has just
    // set playing, so it is played again: the music sounds from the first paint on, not
    // from the reading timer's first tick.
    sounds.oto4();
    if (options.MusicSign > 0) sounds.song4();
  }
  if (read.linesRead >= 12) instructions.KeysR();
  if (read.linesRead < kSettingsValueLines) throw std::runtime_error(read.error);
  registration.CBoxA->SetDropDownCount(read.values.NameRows);
  registration.CBoxB->SetDropDownCount(read.values.NameRows);
  AddNamesOnce(registration.CBoxA, read.values.Names);
  AddNamesOnce(registration.CBoxB, read.values.Names);
  ShowIllustration(*this);
}

void TZashiki::PSave() {
  instructions.Keys();
  const std::string path = Dir(kSettingsFile);
  WriteFileAtomically(path, FormatSettings(CurrentSettings(*this)));
}
