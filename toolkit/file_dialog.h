#pragma once
// The open-file dialog shared by every file choice of the game. Tests answer it through a
// responder.

#include <functional>
#include <optional>
#include <string>

namespace tk {

// Runs the open-file dialog: no filter and no title of the program's own; it opens in
// `startFolder` when one is given, else in the folder of the last file chosen through it.
// The chosen path (UTF-8), or nothing on cancel.
std::optional<std::string> RunOpenFileDialog(const std::string& startFolder = {});

// With a responder set no dialog is shown: the responder gets the folder the dialog would
// open in (empty the first time) and answers a path, or nothing for a cancel.
using OpenFileResponder = std::function<std::optional<std::string>(const std::string& folder)>;
void SetOpenFileResponder(OpenFileResponder responder);

// Runs the folder dialog, opening in `startFolder`; the chosen folder (UTF-8), or nothing on
// cancel. Tests answer it through a responder of its own, given the start folder.
std::optional<std::string> RunFolderDialog(const std::string& startFolder);
void SetFolderResponder(OpenFileResponder responder);

}  // namespace tk
