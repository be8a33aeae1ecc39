/*
 * Wraps SQLite's default VFS by copying its method table and replacing only the step that makes a
 * path full.
 */
#include "records/long_file_names.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

namespace {

sqlite3_vfs layer;
sqlite3_vfs* unixFiles = nullptr;

// The name within the current folder, or empty when it lies elsewhere.
std::string WithinCurrentFolder(const char* name) {
  if (name[0] != '/') return name;
  std::error_code ec;
  std::string here = std::filesystem::current_path(ec).string();
  if (ec || here.empty()) return {};
  // The closing slash keeps /a/bc from passing as a name inside /a/b.
  if (here.back() != '/') here += '/';
  std::string full = name;
  return full.compare(0, here.size(), here) == 0 ? full.substr(here.size()) : std::string();
}

int FullPathname(sqlite3_vfs*, const char* name, int room, char* out) {
  int rc = unixFiles->xFullPathname(unixFiles, name, room, out);
  // The mask reduces an extended result code to its primary one, so each variant of
  // SQLITE_CANTOPEN reaches the fallback.
  if ((rc & 0xff) != SQLITE_CANTOPEN) return rc;
  std::string relative = WithinCurrentFolder(name);
  if (relative.empty() || relative.size() + 1 > static_cast<std::size_t>(room)) return rc;
  std::memcpy(out, relative.c_str(), relative.size() + 1);
  return SQLITE_OK;
}

}  // namespace

const char* LongFileNamesVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    unixFiles = sqlite3_vfs_find(nullptr);
    layer = *unixFiles;
    layer.zName = "uta-long-file-names";
    layer.xFullPathname = FullPathname;
    // SQLite keeps this pointer, so the layer must be static; the 0 registers it without making it
    // the default.
    sqlite3_vfs_register(&layer, 0);
  });
  return layer.zName;
}
