#pragma once
// Message boxes and the open-file dialog. Tests answer them through a responder and see
// what was shown.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/text.h"

namespace tk {

enum class BoxKind { Error, Information, Confirm };

struct ShownBox {
  BoxKind kind;
  std::string title;  // UTF-8
  std::string text;   // UTF-8
};

// The standard error box; the message is UTF-8 (exception texts are).
void ShowError(const std::string& utf8Message);
// An information box with one OK button.
void ShowInformation(const Text& message);
// A confirmation with a question icon, "OK" and "キャンセル"; true on OK.
bool Confirm(const Text& message, const Text& title);

// With a responder set, no box is shown: the responder gets it and, for a confirmation,
// gives the answer. Every box is also remembered in ShownBoxes().
using BoxResponder = std::function<bool(const ShownBox&)>;
void SetBoxResponder(BoxResponder responder);
std::vector<ShownBox>& ShownBoxes();

// The open-file dialog. The title is the game's text (empty: the platform's own title);
// the start folder, the filter ("Wave (*.wav)", empty for every file) and the result are
// UTF-8 paths as the file system names them. Returns the chosen path, or empty on cancel.
std::string ChooseFile(const Text& title, const std::string& startFolder,
                       const std::string& filter);

// With a file responder set, no dialog is shown: the responder gets the request and gives
// the chosen path (empty for cancel). Every request is also remembered in FileRequests().
struct FileRequest {
  std::string title;  // UTF-8
  std::string startFolder;
  std::string filter;
};
using FileResponder = std::function<std::string(const FileRequest&)>;
void SetFileResponder(FileResponder responder);
std::vector<FileRequest>& FileRequests();

}  // namespace tk
