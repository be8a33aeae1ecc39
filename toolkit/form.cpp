#include "toolkit/form.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "toolkit/dispatch.h"
#include "toolkit/menu.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {
// The client area is the central widget; the menu bar sits above it.
QMainWindow* Window(QWidget* w) { return static_cast<QMainWindow*>(w); }
}  // namespace

class Form::KeyFilter : public QObject {
 public:
  explicit KeyFilter(Form* form) : form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && form_->OnKeyPress) {
      auto* widget = qobject_cast<QWidget*>(watched);
      auto* key = static_cast<QKeyEvent*>(event);
      QWidget* target = QApplication::focusWidget();
      if (target == nullptr) target = form_->Widget();
      // A key event travels up the parents; take it once, at the widget it was meant for.
      if (widget != nullptr && widget == target && widget->window() == form_->Widget()) {
        Text typed = FromQString(key->text());
        if (typed.size() == 1) {
          char c = typed[0];
          Dispatch([&] { form_->OnKeyPress(form_, c); });
        }
      }
    }
    return false;  // never consumed
  }

 private:
  Form* form_;
};

Form::Form() : Control(new QMainWindow) {
  auto* client = new QWidget;
  Window(Widget())->setCentralWidget(client);
  client->setAutoFillBackground(true);
}

Form::~Form() { ReleaseOwned(); }

void Form::ReleaseOwned() {
  if (keyFilter_) qApp->removeEventFilter(keyFilter_.get());
  // Taking widgets down makes Qt emit changes (a page control loses its pages); none of
  // them may reach handlers of a window that is going away.
  BlockEvents();
  for (auto& item : owned_)
    if (auto* control = dynamic_cast<Control*>(item.get())) control->BlockEvents();
  while (!owned_.empty()) owned_.pop_back();
}

QWidget* Form::Container() const { return Window(Widget())->centralWidget(); }

void Form::SetCaption(const Text& caption) { Widget()->setWindowTitle(ToQString(caption)); }
Text Form::Caption() const { return FromQString(Widget()->windowTitle()); }

void Form::SetClientSize(int width, int height) {
  int menuHeight = menu_ != nullptr ? Window(Widget())->menuBar()->sizeHint().height() : 0;
  if (topAligned_) {
    QScreen* screen = QApplication::primaryScreen();
    QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, width, height);
    Widget()->setGeometry(area.left(), area.top(), area.width(), height + menuHeight);
    Widget()->setFixedSize(area.width(), height + menuHeight);  // a single, fixed border
  } else {
    Widget()->setFixedSize(width, height + menuHeight);
  }
  Window(Widget())->centralWidget()->setFixedHeight(height);
  if (!topAligned_) Window(Widget())->centralWidget()->setFixedWidth(width);
}

int Form::ClientWidth() const { return Window(Widget())->centralWidget()->width(); }
int Form::ClientHeight() const { return Window(Widget())->centralWidget()->height(); }

void Form::SetTopAligned(bool on) { topAligned_ = on; }

void Form::SetFixedBorder() {
  Widget()->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  Widget()->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void Form::SetMenu(MainMenu* menu) {
  menu_ = menu;
  Window(Widget())->setMenuBar(menu->Bar());
}

void Form::SetKeyPreview(bool on) {
  if (on && !keyFilter_) {
    keyFilter_ = std::make_unique<KeyFilter>(this);
    qApp->installEventFilter(keyFilter_.get());
  } else if (!on && keyFilter_) {
    qApp->removeEventFilter(keyFilter_.get());
    keyFilter_.reset();
  }
}

void Form::Close() { Widget()->close(); }

}  // namespace tk
