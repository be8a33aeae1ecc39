/*
 * Reads a sound's bytes through a reader that can be replaced, tells formats apart by their first
 * twelve bytes, looks for a soundfont on the system, and builds the errors for a player to throw.
 * The reader starts as a plain binary read of the file and is shared by all threads.
 */
#include "toolkit/audio/sound_files.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "toolkit/media_player.h"
#include "toolkit/translation.h"

namespace tk {

namespace {

std::string ReadPlainly(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(FillIn(Tr("Sound", "音のファイル「%1」を開けません。"), {path}));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A window may set the reader while a check reads from another thread: hence atomic.
std::atomic<MediaFileReader>& Reader() {
  static std::atomic<MediaFileReader> read{ReadPlainly};
  return read;
}

// The environment's choice wins over the fixed paths. The checks take an error code, so a path
// that cannot be examined counts as absent instead of throwing.
std::string SoundFontCandidate() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (const char* listed = std::getenv("SDL_SOUNDFONTS"); listed != nullptr && *listed) {
    // Only the first entry of the list is tried: "/a.sf2:/b.sf2" gives "/a.sf2", and if that is no
    // regular file the fixed paths follow.
    std::string first(listed, std::strcspn(listed, ":;"));
    if (fs::is_regular_file(first, error)) return first;
  }
  // Debian's General MIDI soundfonts, the one its alternatives choose first.
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/sounds/sf2/TimGM6mb.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/soundfonts/default.sf2",
                           "/usr/share/sounds/sf3/default-GM.sf3"})
    if (fs::is_regular_file(path, error)) return path;
  return {};
}

}  // namespace

void SetMediaFileReader(MediaFileReader read) { Reader().store(read); }

namespace audio {

std::string ReadSoundFile(const std::string& path) { return Reader().load()(path); }

bool LooksLikeMusic(const std::string& bytes) {
  // The marks lie in bytes 0 to 3 and 8 to 11, so shorter input cannot be told. RIFF alone is not
  // enough, since other kinds of file share it.
  if (bytes.size() < 12) return false;
  return bytes.compare(0, 4, "MThd") == 0 ||
         (bytes.compare(0, 4, "RIFF") == 0 &&
          (bytes.compare(8, 4, "WAVE") == 0 || bytes.compare(8, 4, "RMID") == 0));
}

bool LooksLikeCue(const std::string& bytes) {
  if (bytes.size() < 12) return false;
  return (bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) ||
         bytes.compare(0, 4, "FORM") == 0 || bytes.compare(0, 4, "Crea") == 0;
}

std::string FindSoundFont() {
  // An empty result is kept too: a soundfont installed while the program runs is not noticed until
  // the next start.
  static const std::string path = SoundFontCandidate();
  return path;
}

std::runtime_error NotOpen(const char* what) {
  return std::runtime_error(std::string("音のプレーヤーが開かれていないので") + what + "できません。");
}

std::runtime_error Unplayable(const std::string& path) {
  return std::runtime_error("音のファイル「" + path + "」を再生できません。");
}

std::runtime_error NoDevice() { return std::runtime_error("音を鳴らす装置がありません。"); }

}  // namespace audio
}  // namespace tk
