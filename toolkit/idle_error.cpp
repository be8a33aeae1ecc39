/*
 * Queues an error box on the application's event loop; without an application there is no queue,
 * so it shows at once.
 */
#include "toolkit/idle_error.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "toolkit/dialogs.h"

namespace tk {

void ShowErrorWhenIdle(const std::string& utf8Message) {
  if (QCoreApplication::instance() == nullptr) {
    ShowError(utf8Message);
    return;
  }
  // The message is captured by value, as the caller's string may be gone when the box appears.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [utf8Message] { ShowError(utf8Message); },
      Qt::QueuedConnection);
}

}  // namespace tk
