#include "toolkit/font_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tk {
namespace {

bool IsFontFile(std::string_view path) {
  for (std::string_view ending : {".ttf", ".otf", ".ttc", ".otc", ".TTF", ".OTF", ".TTC"})
    if (path.size() > ending.size() && path.substr(path.size() - ending.size()) == ending)
      return true;
  return false;
}

// Calls `each(begin, end)` for every read-only private mapping of a font file in a maps or
// smaps listing: such pages are the file's own, never changed by the process, so dropping
// them loses nothing. Any other line is passed to `other` with the last mapping's verdict.
template <class Each, class Other>
void ForFontMappings(const char* listing, Each each, Other other) {
  std::ifstream in(listing);
  std::string line;
  bool font = false;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, path;
    fields >> range;
    if (!range.empty() && range.back() == ':') {  // a figure of the mapping above (smaps)
      other(font, line);
      continue;
    }
    fields >> perms >> offset >> device >> inode;
    std::getline(fields >> std::ws, path);
    const std::size_t dash = range.find('-');
    font = dash != std::string::npos && perms == "r--p" && IsFontFile(path);
    if (font)
      each(std::uintptr_t(std::stoull(range.substr(0, dash), nullptr, 16)),
           std::uintptr_t(std::stoull(range.substr(dash + 1), nullptr, 16)));
  }
}

}  // namespace

void ReleaseFontFilePages() {
  ForFontMappings(
      "/proc/self/maps",
      [](std::uintptr_t begin, std::uintptr_t end) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
      },
      [](bool, const std::string&) {});
}

long ResidentFontFileKb() {
  long kb = 0;
  ForFontMappings(
      "/proc/self/smaps", [](std::uintptr_t, std::uintptr_t) {},
      [&kb](bool font, const std::string& line) {
        if (!font || line.compare(0, 4, "Rss:") != 0) return;
        long value = 0;
        std::istringstream(line.substr(4)) >> value;
        kb += value;
      });
  return kb;
}

}  // namespace tk
