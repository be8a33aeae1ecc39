/*
 * Passes names, labels and descriptions of controls to Qt's accessibility layer. Fixed texts are
 * stored on the widget itself, while a describer function goes into a map keyed by the widget. The
 * factory makes a DescribedWidget only for widgets in that map, and its text() calls the function
 * on each read of the description. A describer must therefore be in the map before Qt asks for the
 * widget's interface anew.
 */
#include "toolkit/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <map>
#include <utility>

#include "toolkit/control.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

std::map<const QObject*, std::function<Text()>>& Describers() {
  static std::map<const QObject*, std::function<Text()>> describers;
  return describers;
}

// A widget whose description is made when it is read.
class DescribedWidget : public QAccessibleWidget {
 public:
  explicit DescribedWidget(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      auto found = Describers().find(object());
      if (found != Describers().end()) return ToQString(found->second());
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* DescribedFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Returning nullptr declines the object, so Qt goes on to its other factories and ordinary
  // widgets keep their usual interface.
  if (widget == nullptr || Describers().count(object) == 0) return nullptr;
  return new DescribedWidget(widget);
}

}  // namespace

void SetAccessibleName(Control* control, const Text& name, const Text& description) {
  control->Widget()->setAccessibleName(ToQString(name));
  control->Widget()->setAccessibleDescription(ToQString(description));
}

void SetLabelOf(Control* control, Control* label) {
  // A label that is not backed by a QLabel is passed over without effect.
  if (auto* l = qobject_cast<QLabel*>(label->Widget())) l->setBuddy(control->Widget());
}

void SetAccessibleDescriber(Control* control, std::function<Text()> describe) {
  // The static's initialiser runs once, so the factory is installed a single time however many
  // controls get describers.
  static const bool installed = [] {
    QAccessible::installFactory(DescribedFactory);
    return true;
  }();
  (void)installed;
  QWidget* widget = control->Widget();
  Describers()[widget] = std::move(describe);
  // The pointer serves only as a key here. Without the erase, a later widget at the same address
  // would find the old describer.
  QObject::connect(widget, &QObject::destroyed, [widget] { Describers().erase(widget); });
  // Qt may have made and kept the widget's plain interface while building the window;
  // dropping it lets the next reader's question make the describing one.
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

}  // namespace tk
