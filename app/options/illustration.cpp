// The illustration beside the board, chosen in the shared open-file dialog.
#include "app/options/illustration.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/common/build.h"
#include "app/main.h"
#include "records/file_io.h"
#include "toolkit/file_dialog.h"

void MenuBar::N12Click(Object*) {
  std::optional<std::string> path = tk::RunOpenFileDialog();
  if (!path) return;
  z.options.PictFile = sj(*path);
  // A file that is no picture, damaged or unreadable leaves the picture as it was: the
  // picture is decoration, so its reader's and loader's errors are not worth a box.
  try {
    z.side.ImgS->LoadPicture(ReadFileBytes(*path), *path);
  } catch (const std::runtime_error&) {
  }
}

void MenuBar::ImgSClick(Object* Sender) { N12Click(Sender); }

void WireIllustration(TZashiki& z) { z.side.ImgS->OnClick = On(z.menus, &MenuBar::ImgSClick); }
