/*
 * Works out where the player's data lives, finds the installed files next to the program and
 * copies over what is missing. The two lookups answer "none" with an empty path or nullopt,
 * whereas the copying step throws through Fail, with Exists and MakeFolder turning error codes
 * into that exception.
 */
#include "app/launcher/play_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

fs::path PlayFolderFor(const char* xdgDataHome, const char* home) {
  fs::path base;
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
    base = xdgDataHome;
  else if (home != nullptr && fs::path(home).is_absolute())
    base = fs::path(home) / ".local" / "share";
  else
    return {};
  return base / "uta-garuta" / "play";
}

// For /usr/games/uta-garuta the parent folder is named "games", so the skeleton looked for is
// /usr/share/uta-garuta/skeleton.
std::optional<fs::path> InstalledSkeleton(const fs::path& program) {
  fs::path games = program.parent_path();
  if (games.filename() != "games") return std::nullopt;
  fs::path skeleton = games.parent_path() / "share" / "uta-garuta" / "skeleton";
  std::error_code ec;
  if (!fs::is_directory(skeleton, ec)) return std::nullopt;
  return skeleton;
}

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& ec) {
  throw std::runtime_error("遊ぶフォルダーを用意できません。Cannot prepare the play folder: " +
                           what + " " + path.string() + ": " + ec.message());
}

// Looks at the entry itself without following a link, so a link whose target is gone still counts
// as the player's and is kept.
bool Exists(const fs::path& path) {
  std::error_code ec;
  bool there = fs::exists(fs::symlink_status(path, ec));
  // A missing path is an ordinary answer; another error must not pass for "absent".
  if (ec && ec != std::errc::no_such_file_or_directory) Fail("cannot look at", path, ec);
  return there;
}

void MakeFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Fail("cannot make the folder", path, ec);
}

}  // namespace

int SeedPlayFolder(const fs::path& skeleton, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(skeleton, ec)) Fail("the game's files are missing at", skeleton, ec);
  MakeFolder(folder);
  int copied = 0;
  fs::recursive_directory_iterator it(skeleton, ec), end;
  if (ec) Fail("cannot read", skeleton, ec);
  for (; it != end; it.increment(ec)) {
    if (ec) Fail("cannot read", it->path(), ec);
    fs::path target = folder / fs::relative(it->path(), skeleton);
    if (it->is_directory()) {
      // A player's file where a folder belongs is kept; nothing is copied below it.
      if (Exists(target) && !fs::is_directory(target)) {
        it.disable_recursion_pending();
        continue;
      }
      MakeFolder(target);
      continue;
    }
    if (!it->is_regular_file() || Exists(target)) continue;
    fs::path partial = target;
    partial += ".part";
    // Overwriting replaces a ".part" file left by an interrupted run, which would otherwise block
    // the copy.
    if (!fs::copy_file(it->path(), partial, fs::copy_options::overwrite_existing, ec))
      Fail("cannot copy", target, ec);
    fs::rename(partial, target, ec);
    if (ec) Fail("cannot copy", target, ec);
    ++copied;
  }
  // A failed increment turns the iterator into the end one and leaves the loop, so its error is
  // caught here.
  if (ec) Fail("cannot read", skeleton, ec);
  return copied;
}
