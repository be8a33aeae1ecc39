/*
 * Asks the user for a file or a folder with Qt's static dialogs, or takes the answer from a
 * responder when one is set. The two choices keep separate responders, and only the file choice
 * remembers a folder: a chosen path updates it, and the next call without a start folder opens
 * there.
 */
#include "toolkit/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tk {
namespace {

OpenFileResponder& Responder() {
  static OpenFileResponder responder;
  return responder;
}

// One dialog serves every choice, so it remembers where the last file was.
QString& LastFolder() {
  static QString folder;
  return folder;
}

OpenFileResponder& FolderResponder() {
  static OpenFileResponder responder;
  return responder;
}

}  // namespace

void SetFolderResponder(OpenFileResponder responder) { FolderResponder() = std::move(responder); }

std::optional<std::string> RunFolderDialog(const std::string& startFolder) {
  if (FolderResponder()) return FolderResponder()(startFolder);
  const QString path = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(),
                                                         QString::fromStdString(startFolder));
  // Qt answers a cancelled dialog with an empty string.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void SetOpenFileResponder(OpenFileResponder responder) { Responder() = std::move(responder); }

std::optional<std::string> RunOpenFileDialog(const std::string& startFolder) {
  const QString folder = startFolder.empty() ? LastFolder() : QString::fromStdString(startFolder);
  QString path;
  if (Responder()) {
    std::optional<std::string> answer = Responder()(folder.toStdString());
    if (!answer) return std::nullopt;
    path = QString::fromStdString(*answer);
  } else {
    path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder);
    if (path.isEmpty()) return std::nullopt;
  }
  // A cancel has returned by now and leaves the remembered folder as it was; a choice of
  // "/a/b/c.png" makes it "/a/b".
  LastFolder() = QFileInfo(path).absolutePath();
  return path.toStdString();
}

}  // namespace tk
