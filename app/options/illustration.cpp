// The illustration beside the board, chosen in the shared open-file dialog.
#include <optional>
#include <stdexcept>
#include <string>

#include "app/board/side_panel.h"
#include "app/common/build.h"
#include "app/options/menu_bar.h"
#include "game/options.h"
#include "records/file_io.h"
#include "toolkit/file_dialog.h"

void MenuBar::N12Click(tk::Object*) {
  std::optional<std::string> path = tk::RunOpenFileDialog();
  if (!path) return;
  p_.options.PictFile = sj(*path);
  // A file that is no picture, damaged or unreadable leaves the picture as it was: the
  // picture is decoration, so its reader's and loader's errors are not worth a box.
  try {
    p_.side.ShowIllustration(ReadFileBytes(*path), *path);
  } catch (const std::runtime_error&) {
  }
}

void MenuBar::ImgSClick(tk::Object* Sender) { N12Click(Sender); }

void MenuBar::WireIllustration() {
  p_.side.WhenIllustrationClicked(On(*this, &MenuBar::ImgSClick));
}
