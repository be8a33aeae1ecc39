#include "toolkit/key_shortcut.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "toolkit/dispatch.h"
#include "toolkit/form.h"

namespace tk {

// The shortcut belongs to the window's widget, which may be gone before this object.
class KeyShortcut::Watch {
 public:
  QPointer<QShortcut> shortcut;
};

KeyShortcut::KeyShortcut(Form* form, const char* keys) : watch_(std::make_unique<Watch>()) {
  auto* shortcut = new QShortcut(
      QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText), form->Widget());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [this] {
    if (OnPress) Dispatch([this] { OnPress(this); });
  });
  watch_->shortcut = shortcut;
}

KeyShortcut::~KeyShortcut() { delete watch_->shortcut.data(); }

}  // namespace tk
