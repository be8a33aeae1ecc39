#include "toolkit/control.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "toolkit/qt_bridge.h"

namespace tk {

Control::Control(QWidget* widget) : widget_(widget) {
  // The widget may die with its Qt parent before this wrapper does.
  QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
}

Control::~Control() {
  // Every listener of the widget's end must hear it, not only this wrapper: Qt's
  // accessibility cache drops the widget's interface then, and a new widget later built at
  // the same address would otherwise be handed the dead one's. The wrapper's own listener
  // only clears widget_, which is still there while this destructor runs.
  delete widget_;
}

void Control::BlockEvents() {
  if (widget_ != nullptr) widget_->blockSignals(true);
}

void Control::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
  SizeChanged();
}
void Control::SetLeft(int left) { widget_->move(left, widget_->y()); }
void Control::SetTop(int top) { widget_->move(widget_->x(), top); }
void Control::SetWidth(int width) {
  widget_->resize(width, widget_->height());
  SizeChanged();
}
void Control::SetHeight(int height) {
  widget_->resize(widget_->width(), height);
  SizeChanged();
}
void Control::SetSize(int width, int height) {
  widget_->resize(width, height);
  SizeChanged();
}
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

void Control::SetVisible(bool visible) {
  // On a child of a hidden parent this records the wish; it shows with its parent.
  widget_->setVisible(visible);
}

bool Control::Visible() const { return !widget_->isHidden(); }

namespace {

// Gives a control out of sight its font when it is first shown, so that the font files of
// panels the player has not opened are never read.
class FontOnShow : public QObject {
 public:
  FontOnShow(QWidget* widget, std::function<void()> apply)
      : QObject(widget), apply_(std::move(apply)) {
    widget->installEventFilter(this);
  }
  void Forget() { pending_ = false; }
  void Want() { pending_ = true; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show && pending_) {
      pending_ = false;
      apply_();
    }
    return false;
  }

 private:
  std::function<void()> apply_;
  bool pending_ = true;
};

}  // namespace

void Control::SetFont(const Font& font) {
  font_ = font;
  if (!widget_->isVisible()) {
    if (fontOnShow_ == nullptr)
      fontOnShow_ = new FontOnShow(widget_, [this] { ApplyFont(); });
    else
      static_cast<FontOnShow*>(fontOnShow_)->Want();
    FontChanged();
    return;
  }
  if (fontOnShow_ != nullptr) static_cast<FontOnShow*>(fontOnShow_)->Forget();
  ApplyFont();
}

void Control::ApplyFont() {
  widget_->setFont(ToQFont(font_));
  QPalette p = widget_->palette();
  p.setColor(QPalette::WindowText, ToQColor(font_.color));
  // A button's face and a field's ground are the desktop's, not the game's: plain black
  // text on them is the desktop's text colour, which a dark theme turns light to match.
  // Set explicitly all the same, so that a panel's colour does not flow into its children.
  const QPalette desktop = QApplication::palette();
  const bool plain = font_.color == clBlack;
  p.setColor(QPalette::ButtonText,
             plain ? desktop.color(QPalette::ButtonText) : ToQColor(font_.color));
  p.setColor(QPalette::Text, plain ? desktop.color(QPalette::Text) : ToQColor(font_.color));
  // A field's text of a colour of its own was chosen for a white field, and keeps it as its
  // ground: a dark theme's field would take the maroon list of wrong touches out of sight.
  // Fields only: a panel's ground would flow into the plain fields inside it.
  const bool field = widget_->inherits("QAbstractScrollArea") || widget_->inherits("QLineEdit");
  if (!plain && field) p.setColor(QPalette::Base, QColor(Qt::white));
  widget_->setPalette(p);
  FontChanged();
}

void Control::SetColor(Color color) {
  color_ = color;
  QPalette p = widget_->palette();
  // Only the control's own background: buttons on a coloured panel keep their face.
  p.setColor(QPalette::Window, ToQColor(color));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

namespace {
const char* const kDrawnOnParent = "tkDrawnOnParent";
}  // namespace

void Control::DrawOnParent() {
  widget_->setProperty(kDrawnOnParent, true);
  QWidget* parent = widget_->parentWidget();
  if (parent == nullptr) return;
  // Siblings are listed bottom to top.
  for (QObject* child : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling == nullptr || sibling == widget_ || sibling->isWindow()) continue;
    if (!sibling->property(kDrawnOnParent).toBool()) {
      widget_->stackUnder(sibling);
      return;
    }
  }
}

void Control::StandAsWindow() {
  widget_->setProperty(kDrawnOnParent, false);
  widget_->raise();
}

void Control::BringToFront() { widget_->raise(); }

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::Focused() const { return widget_->hasFocus(); }

}  // namespace tk
