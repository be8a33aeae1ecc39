// The path function every subsystem uses to find its files under the start folder.
#include "app/main.h"

std::string TZashiki::Dir(const std::string& sub) const {
  std::string path = StartDir + sub;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}
