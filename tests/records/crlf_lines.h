#pragma once
// The lines of a file the game writes, each ended by CR LF, taken apart and put together
// again, for tests that change one line of a written file.

#include <string>
#include <vector>

inline std::vector<std::string> SplitCrLf(const std::string& s) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find("\r\n", at);
    lines.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}
