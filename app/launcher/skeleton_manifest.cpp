/*
 * Turns a manifest's text into lookup tables and compares version names. Parsing splits each line
 * at its tabs, checks the fields and stops with an exception at the first bad line, so a caller
 * gets a whole manifest or none. Rows are gathered first and sorted into the tables after the last
 * line. Sums are matched as plain text, which is why only one spelling of them is accepted.
 */
#include "app/launcher/skeleton_manifest.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <vector>

bool SkeletonManifest::Shipped(const std::string& path, const std::string& sum) const {
  auto it = shipped.find(path);
  return it != shipped.end() && it->second.count(sum) > 0;
}

namespace {

// Empty fields are kept, so "a", tab, tab, "b" gives three fields and an empty line gives one. For
// the last field the count wraps to a huge number, and substr then takes the rest.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Capital hex digits are refused, since Shipped would not match them with the same sum in small
// letters.
bool IsSha256(const std::string& s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}

// A path inside the skeleton: relative, with no empty, "." or ".." part.
bool IsInside(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type slash = path.find('/', start);
    std::string part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

}  // namespace

SkeletonManifest ParseSkeletonManifest(const std::string& text, const std::string& name) {
  SkeletonManifest m;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Each version's paths, to refuse one listed twice.
  std::map<std::string, std::set<std::string>> seen;
  // Version, then checksum and path. The rows wait here because the version line may stand below
  // them, and only it tells which rows belong in `installed`.
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> rows;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(name + ":" + std::to_string(number) + ": " + why + ": '" + line + "'");
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> f = Fields(line);
    if (f.size() == 2 && f[0] == "version") {
      if (!m.version.empty()) fail("a second version line");
      if (f[1].empty()) fail("no version");
      m.version = f[1];
      continue;
    }
    if (f.size() != 3 || f[0].empty()) fail("not 'version, checksum, path'");
    if (!IsSha256(f[1])) fail("not a SHA-256 checksum");
    if (!IsInside(f[2])) fail("not a path inside the skeleton");
    if (!seen[f[0]].insert(f[2]).second) fail("the path is listed twice for version " + f[0]);
    rows.push_back({f[0], {f[1], f[2]}});
  }
  if (m.version.empty()) throw std::runtime_error(name + ": no line names the installed version");
  for (const auto& [version, row] : rows) {
    const auto& [sum, path] = row;
    m.shipped[path].insert(sum);
    if (version == m.version) m.installed[path] = sum;
  }
  return m;
}

bool VersionBefore(const std::string& a, const std::string& b) {
  auto parts = [](const std::string& v) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
      std::string::size_type dot = v.find('.', start);
      out.push_back(v.substr(start, dot - start));
      if (dot == std::string::npos) return out;
      start = dot + 1;
    }
  };
  // Gives -1 for a part that is not a plain number. The limit of nine digits keeps stol within a
  // 32-bit long.
  auto number = [](const std::string& s) {
    if (s.empty() || s.size() > 9) return -1L;
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1L;
    return std::stol(s);
  };
  std::vector<std::string> pa = parts(a), pb = parts(b);
  for (std::size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
    long na = number(pa[i]), nb = number(pb[i]);
    // For "1.9" and "1.10" the second parts give 9 < 10, so true. Equal numbers spelt differently,
    // such as "1" and "01", count as the same and the next part decides.
    if (na >= 0 && nb >= 0) {
      if (na != nb) return na < nb;
    } else if (pa[i] != pb[i]) {
      return pa[i] < pb[i];
    }
  }
  return pa.size() < pb.size();
}
