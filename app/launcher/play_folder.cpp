#include "app/launcher/play_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "app/launcher/skeleton_manifest.h"
#include "records/file_io.h"
#include "toolkit/digest.h"
#include "toolkit/translation.h"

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

fs::path ManifestOf(const fs::path& skeleton) {
  fs::path manifest = skeleton;
  manifest += ".manifest";
  return manifest;
}

fs::path FilledFromManifest(const fs::path& folder) { return folder / ".skeleton.manifest"; }

namespace {

// `why`: a sentence of the context "Command line" with the path as %1 and the system's
// reason as %2.
[[noreturn]] void Fail(const char* why, const fs::path& path, const std::error_code& ec) {
  throw std::runtime_error(FillIn(Tr("Command line", why), {path.string(), ec.message()}));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  bool there = fs::exists(fs::symlink_status(path, ec));
  if (ec && ec != std::errc::no_such_file_or_directory) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」を調べられません（%2）。"), path, ec);
  return there;
}

void MakeFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。フォルダー「%1」を作れません（%2）。"), path, ec);
}

// Writes `target` as a copy of `source`, under a temporary name first, replacing what is there.
void CopyInPlace(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  fs::path partial = target;
  partial += ".part";
  if (!fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec))
    Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」に写せません（%2）。"), target, ec);
  fs::rename(partial, target, ec);
  if (ec) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」に写せません（%2）。"), target, ec);
}

// The bytes of a regular file; none when there is none or it cannot be read.
std::optional<std::string> ReadIfThere(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
  try {
    return ReadFileBytes(path.string());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// What decides whether a file already in the play folder is replaced.
struct Refresh {
  SkeletonManifest installed;
  std::optional<SkeletonManifest> filledFrom;  // the manifest the folder was last filled from

  // The file at `target` (`path` in the skeleton) is a shipped copy, unchanged, of a
  // version other than the installed one.
  bool Due(const fs::path& target, const std::string& path) const {
    auto now = installed.installed.find(path);
    if (now == installed.installed.end()) return false;
    std::error_code ec;
    // A link, a folder or a pipe there is the player's doing.
    if (!fs::is_regular_file(fs::symlink_status(target, ec))) return false;
    std::optional<std::string> bytes = ReadIfThere(target);
    if (!bytes) return false;
    std::string sum = tk::Sha256Hex(*bytes);
    if (sum == now->second) return false;
    if (installed.Shipped(path, sum)) return true;
    // What this folder was last filled from counts only if it was no later version: a
    // return to an earlier version keeps what the later one brought.
    if (!filledFrom || VersionBefore(installed.version, filledFrom->version)) return false;
    auto before = filledFrom->installed.find(path);
    return before != filledFrom->installed.end() && before->second == sum;
  }
};

}  // namespace

SeedResult SeedPlayFolder(const fs::path& skeleton, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(skeleton, ec)) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。ゲームのファイルが「%1」にありません（%2）。"),
                                                skeleton, ec);
  MakeFolder(folder);
  SeedResult result;

  // The manifest decides what may be refreshed; a folder already checked against this very
  // manifest needs no second look at its files.
  std::optional<Refresh> refresh;
  std::optional<std::string> manifestText = ReadIfThere(ManifestOf(skeleton));
  std::optional<std::string> filledText = ReadIfThere(FilledFromManifest(folder));
  if (manifestText && manifestText != filledText) {
    try {
      refresh = Refresh{ParseSkeletonManifest(*manifestText, ManifestOf(skeleton).string()), {}};
    } catch (const std::exception& e) {
      result.trouble =
          FillIn(Tr("Command line", "遊ぶフォルダーのゲームのファイルは新しくなりません: %1"), {e.what()});
    }
    if (refresh && filledText) {
      try {
        refresh->filledFrom = ParseSkeletonManifest(*filledText, FilledFromManifest(folder).string());
      } catch (const std::exception&) {
        // A damaged copy only says less about the folder's files.
      }
    }
  }

  fs::recursive_directory_iterator it(skeleton, ec), end;
  if (ec) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」を読めません（%2）。"), skeleton, ec);
  for (; it != end; it.increment(ec)) {
    if (ec) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」を読めません（%2）。"), it->path(), ec);
    fs::path inside = it->path().lexically_relative(skeleton);
    fs::path target = folder / inside;
    if (it->is_directory()) {
      // A player's file where a folder belongs is kept; nothing is copied below it.
      if (Exists(target) && !fs::is_directory(target)) {
        it.disable_recursion_pending();
        continue;
      }
      MakeFolder(target);
      continue;
    }
    if (!it->is_regular_file()) continue;
    if (!Exists(target)) {
      CopyInPlace(it->path(), target);
      ++result.copied;
    } else if (refresh && refresh->Due(target, inside.generic_string())) {
      CopyInPlace(it->path(), target);
      ++result.refreshed;
    }
  }
  if (ec) Fail(TrNoop("Command line", "遊ぶフォルダーを用意できません。「%1」を読めません（%2）。"), skeleton, ec);

  // Kept only once every file has been looked at, so that an interrupted start looks again.
  if (refresh) {
    try {
      WriteFileAtomically(FilledFromManifest(folder).string(), *manifestText);
    } catch (const std::exception&) {
      // A folder that cannot keep it is checked again at the next start.
    }
  }
  return result;
}
