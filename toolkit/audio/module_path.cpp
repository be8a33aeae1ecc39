/*
 * Turns the running executable's link in /proc into two candidate paths, without checking that
 * either exists.
 */
#include "toolkit/audio/module_path.h"

#include <filesystem>

#include "toolkit/audio/back_end.h"

namespace tk::audio {

std::vector<std::string> ModuleCandidates() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  const fs::path dir = exe.parent_path();
  const fs::path sub = fs::path("lib") / "games" / "uta-garuta" / kModuleName;
  // An executable in /usr/games gives /usr/lib/games/... first, then /usr/games/lib/games/....
  return {(dir.parent_path() / sub).string(), (dir / sub).string()};
}

}  // namespace tk::audio
