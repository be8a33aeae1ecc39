// The path function every subsystem uses to find its files under the start folder.
#include "app/common/dir.h"

std::string StartFolder::Dir(const std::string& sub) const {
  std::string path = startDir_ + sub;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}
