#pragma once
// The start folder, where the game finds its files. A panel that reads or writes them is
// given this small value, not the window.

#include <string>

class StartFolder {
 public:
  // Follows the window's start folder, which start-up fills in once the panels exist.
  explicit StartFolder(const std::string& startDir) : startDir_(startDir) {}

  // The start folder followed by sub, each "\" turned into "/".
  std::string Dir(const std::string& sub) const;
  // The start folder itself, as the file system names it (UTF-8).
  const std::string& Path() const { return startDir_; }

 private:
  const std::string& startDir_;
};
