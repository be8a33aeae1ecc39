#include "toolkit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/translation.h"

namespace tk {
namespace {

BoxResponder& Responder() {
  static BoxResponder responder;
  return responder;
}

// Returns true when a responder answered the box, with the answer in *answer, and
// records it for the test that set the responder. A box the player closes is kept nowhere:
// a long session with many errors would otherwise hold every message to the end.
bool Answered(const ShownBox& box, bool* answer) {
  if (!Responder()) return false;
  ShownBoxes().push_back(box);
  *answer = Responder()(box);
  return true;
}

QWidget* ActiveParent() { return QApplication::activeWindow(); }

}  // namespace

void SetBoxResponder(BoxResponder responder) { Responder() = std::move(responder); }

std::vector<ShownBox>& ShownBoxes() {
  static std::vector<ShownBox> boxes;
  return boxes;
}

void ShowError(const std::string& utf8Message) {
  const std::string title = Tr("Dialogs", "エラー");
  std::fprintf(stderr, "%s: %s\n", title.c_str(), utf8Message.c_str());
  bool answer = false;
  if (Answered({BoxKind::Error, title, utf8Message}, &answer)) return;
  QMessageBox::critical(ActiveParent(), QString::fromStdString(title),
                        QString::fromStdString(utf8Message));
}

void ShowInformation(const Text& message) {
  bool answer = false;
  const std::string title = Tr("Dialogs", "情報");
  if (Answered({BoxKind::Information, title, ToUtf8(message)}, &answer)) return;
  QMessageBox::information(ActiveParent(), QString::fromStdString(title), ToQString(message));
}

bool Confirm(const Text& message, const Text& title) {
  bool answer = false;
  if (Answered({BoxKind::Confirm, ToUtf8(title), ToUtf8(message)}, &answer)) return answer;
  QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(message),
                  QMessageBox::NoButton, ActiveParent());
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.addButton(QCoreApplication::translate("Dialogs", "キャンセル"), QMessageBox::RejectRole);
  box.exec();
  return box.clickedButton() == ok;
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowError(e.what());
  } catch (...) {
    ShowError(Tr("Dialogs", "原因の分からないエラーが起きました。"));
  }
}

}  // namespace tk
