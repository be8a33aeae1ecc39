/*
 * Creates the game's folders and fills them with generated pictures, sounds and music. Each item
 * is drawn or composed in memory, encoded to bytes and handed to one writer that replaces the
 * target file. Folders must come first, since the writer doesn't create them. The first failure
 * throws and ends the run, leaving the files already written in place.
 */
#include "data/skeleton.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "data/bmp_file.h"
#include "data/illustration.h"
#include "data/midi_file.h"
#include "data/sound_cues.h"
#include "data/sprites.h"
#include "data/tune.h"
#include "data/wave_file.h"

namespace skeleton {

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // An existing folder is no error for create_directories; the second test makes sure that the
  // path really is a folder.
  if (error || !fs::is_directory(folder)) {
    throw std::runtime_error("フォルダ「" + Utf8(folder) + "」を作成できません。");
  }
}

// Written beside the target and renamed over it, so an interrupted build never leaves
// a half-written picture or sound behind.
void WriteFile(const fs::path& path, const Bytes& bytes) {
  // The temporary name stays in the target's own folder, so the rename doesn't have to cross file
  // systems.
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer before the check, so a late write error is caught here, as is a
    // failed open.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw std::runtime_error("ファイル「" + Utf8(path) + "」に書き込めません。");
    }
  }
  std::error_code error;
  // The rename replaces an existing file, which lets the tool run again over an earlier result.
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    // A failed clean-up is ignored so that the error reported is the one that stopped the write.
    fs::remove(temporary, ignored);
    throw std::runtime_error("ファイル「" + Utf8(path) + "」を作成できません。");
  }
}

struct SpriteFile {
  const char8_t* name;
  Player player;
  Facing facing;
};

}  // namespace

void WriteSkeleton(const fs::path& folder) {
  const fs::path data = folder / u8"Data";
  const fs::path illustrations = folder / u8"Bmp1";
  const fs::path sprites = folder / u8"Bmp2";
  const fs::path sounds = folder / u8"音源";
  for (const fs::path& sub : {data, illustrations, sprites, sounds}) MakeFolder(sub);

  // "me" is the player's own piece and "you" the opponent's; the first letter is the
  // direction it faces.
  static constexpr SpriteFile kSprites[] = {
      {u8"Lme.bmp", Player::A, Facing::Left},   {u8"Ume.bmp", Player::A, Facing::Up},
      {u8"Rme.bmp", Player::A, Facing::Right},  {u8"Dme.bmp", Player::A, Facing::Down},
      {u8"Lyou.bmp", Player::B, Facing::Left},  {u8"Uyou.bmp", Player::B, Facing::Up},
      {u8"Ryou.bmp", Player::B, Facing::Right}, {u8"Dyou.bmp", Player::B, Facing::Down},
  };
  for (const SpriteFile& sprite : kSprites) {
    WriteFile(sprites / sprite.name, EncodeBmp(DrawPlayerSprite(sprite.player, sprite.facing)));
  }
  WriteFile(sprites / u8"Back.bmp", EncodeBmp(DrawBackTile()));

  WriteFile(illustrations / u8"メコン.bmp", EncodeBmp(DrawRiverAtDusk()));

  for (const SoundCue& cue : SoundCues()) {
    // Copied into char8_t so that the path reads the name as UTF-8 and not in the platform's
    // narrow encoding.
    const std::u8string name(cue.file_name.begin(), cue.file_name.end());
    WriteFile(sounds / name, EncodeWave(cue.make()));
  }
  WriteFile(sounds / u8"こんぺいとう.rmi", WrapInRmid(ComposeKonpeitou()));
}

}  // namespace skeleton
