#include "toolkit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = form_->Widget();
    // A key event travels up the parents; take it once, at the widget it was meant for.
    if (widget == nullptr || widget != target || widget->window() != form_->Widget()) return false;
    Text typed = FromQString(static_cast<QKeyEvent*>(event)->text());
    if (typed.size() != 1) return false;
    char c = typed[0];
    if (press && form_->OnKeyPress) Dispatch([&] { form_->OnKeyPress(form_, c); });
    // The space bar would press the button the last click left focused.
    return qobject_cast<QAbstractButton*>(widget) != nullptr && form_->IsPlayerKey &&
           form_->IsPlayerKey(typed[0]);
  }

 private:
  Form* form_;
};

// Sizes and places a window as it is shown, when its frame is known.
class Form::ShowFilter : public QObject {
 public:
  explicit ShowFilter(Form* form) : form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_->Widget() && event->type() == QEvent::Show) form_->Placed();
    return false;
  }

 private:
  Form* form_;
};

// Tells the form each time its client area changes size.
class Form::ResizeFilter : public QObject {
 public:
  explicit ResizeFilter(Form* form) : form_(form) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && form_->OnResize)
      Dispatch([this] { form_->OnResize(form_); });
    return false;
  }

 private:
  Form* form_;
};

Form::Form() : Control(new QMainWindow), resizeFilter_(std::make_unique<ResizeFilter>(this)) {
  auto* client = new QWidget;
  Window(Widget())->setCentralWidget(client);
  client->setAutoFillBackground(true);
  client->installEventFilter(resizeFilter_.get());
}

Form::~Form() {
  ReleaseOwned();
  if (showFilter_ && Widget() != nullptr) Widget()->removeEventFilter(showFilter_.get());
  if (Widget() != nullptr) Container()->removeEventFilter(resizeFilter_.get());
}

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

void Form::BringToFront() {
  Widget()->raise();
  Widget()->activateWindow();
}

}  // namespace tk

namespace tk {

void Form::SetOwner(Form* owner) {
  Widget()->setParent(owner->Widget(), Qt::Window);
  Widget()->setWindowModality(Qt::NonModal);
  // An owned window never keeps the program running, nor ends it by closing.
  Widget()->setAttribute(Qt::WA_QuitOnClose, false);
}

void Form::SetOuterSize(int width, int height) {
  outerW_ = width;
  outerH_ = height;
  outerSizeApplied_ = false;
  Widget()->setMinimumSize(0, 0);
  Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  Widget()->resize(width, height);
  if (!showFilter_) {
    showFilter_ = std::make_unique<ShowFilter>(this);
    Widget()->installEventFilter(showFilter_.get());
  }
}

void Form::SetScreenCentred(bool on) {
  centred_ = on;
  if (!showFilter_) {
    showFilter_ = std::make_unique<ShowFilter>(this);
    Widget()->installEventFilter(showFilter_.get());
  }
}

void Form::SetMinimumClientSize(int width, int height) {
  Container()->setMinimumSize(width, height);
}

void Form::Placed() {
  QWidget* w = Widget();
  QScreen* screen = w->screen() != nullptr ? w->screen() : QApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  if (outerW_ > 0 && !outerSizeApplied_) {
    // The frame's own size is known once the window is on screen; the user may resize it
    // afterwards, so this happens only the first time. A screen smaller than the design
    // gets the window at its work area's size, never past its edges.
    QSize frame = w->frameGeometry().size() - w->geometry().size();
    int width = outerW_, height = outerH_;
    if (area.isValid()) width = std::min(width, area.width()), height = std::min(height, area.height());
    w->resize(std::max(width - frame.width(), w->minimumWidth()),
              std::max(height - frame.height(), w->minimumHeight()));
    outerSizeApplied_ = true;
  }
  if (centred_ && area.isValid()) {
    QRect outer = w->frameGeometry();
    outer.moveCenter(area.center());
    // Wholly on the work area: its frame and its title bar never start above or left of it.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    w->move(outer.topLeft());
  }
}

}  // namespace tk
