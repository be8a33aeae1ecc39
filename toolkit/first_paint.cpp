#include "toolkit/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "toolkit/dispatch.h"
#include "toolkit/form.h"

namespace tk {
namespace {

// Watches every paint of the application for the first one inside the window, or any
// window when none is given (a window whose children cover it is never painted itself).
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, std::function<void()> then)
      : QObject(window != nullptr ? static_cast<QObject*>(window) : QCoreApplication::instance()),
        window_(window), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Paint || !then_ || !watched->isWidgetType() ||
        (window_ != nullptr && static_cast<QWidget*>(watched)->window() != window_))
      return false;
    QCoreApplication::instance()->removeEventFilter(this);
    {
      // Queued behind the flush of the paint that is about to happen.
      QTimer::singleShot(0, this, [this, then = std::move(then_)] {
        Dispatch(then);
        deleteLater();
      });
      then_ = nullptr;
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(Form* form, std::function<void()> then) {
  new FirstPaint(form->Widget()->window(), std::move(then));
}

void AfterAnyFirstPaint(std::function<void()> then) { new FirstPaint(nullptr, std::move(then)); }

}  // namespace tk
