#include "toolkit/first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "toolkit/dispatch.h"
#include "toolkit/form.h"

namespace tk {
namespace {

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, std::function<void()> then)
      : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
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
  std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(Form* form, std::function<void()> then) {
  new FirstPaint(form->Widget()->window(), std::move(then));
}

}  // namespace tk
