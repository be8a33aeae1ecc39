#pragma once
// The installed skeleton's manifest: the SHA-256 of each of its files in the version
// installed and in every version before it, made at build time (cmake/skeleton_manifest.cmake).
// It tells the launcher whether a file in a play folder is an unchanged copy of one the game
// shipped, so that a later version's copy may replace it, or one the player changed.
//
// The text is UTF-8 lines; "#" starts a comment line. One line "version<TAB>V" names the
// installed version; each other line is "V<TAB>sha256<TAB>path", the path relative to the
// skeleton with "/" between its parts.

#include <map>
#include <set>
#include <string>

struct SkeletonManifest {
  std::string version;                                   // the installed version
  std::map<std::string, std::string> installed;          // path: its checksum in `version`
  std::map<std::string, std::set<std::string>> shipped;  // path: its checksums in every version

  // True when `sum` is the checksum of `path` in some version the manifest lists.
  bool Shipped(const std::string& path, const std::string& sum) const;
};

// Reads a manifest's text; `name` (the file it came from) names it in errors. Throws
// std::runtime_error naming the file and the line for a line it cannot read, a path that
// is absolute or climbs out of the skeleton, a missing or second version line, or a path
// listed twice for one version.
SkeletonManifest ParseSkeletonManifest(const std::string& text, const std::string& name);

// True when version `a` comes before `b`: their dot-separated parts compared in turn, as
// numbers where both are numbers ("1.9" before "1.10"), else as text; a version that ends
// where the other goes on comes first.
bool VersionBefore(const std::string& a, const std::string& b);
