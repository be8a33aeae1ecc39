#include "toolkit/control.h"

#include <QObject>
#include <QPalette>
#include <QWidget>

#include "toolkit/qt_bridge.h"

namespace tk {

Control::Control(QWidget* widget) : widget_(widget) {
  // The widget may die with its Qt parent before this wrapper does.
  QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
}

Control::~Control() {
  if (widget_ != nullptr) {
    QObject::disconnect(widget_, &QObject::destroyed, nullptr, nullptr);
    delete widget_;
  }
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
int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

void Control::SetVisible(bool visible) {
  // On a child of a hidden parent this records the wish; it shows with its parent.
  widget_->setVisible(visible);
}

bool Control::Visible() const { return !widget_->isHidden(); }

void Control::SetFont(const Font& font) {
  font_ = font;
  widget_->setFont(ToQFont(font));
  QPalette p = widget_->palette();
  p.setColor(QPalette::WindowText, ToQColor(font.color));
  p.setColor(QPalette::ButtonText, ToQColor(font.color));
  p.setColor(QPalette::Text, ToQColor(font.color));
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

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::Focused() const { return widget_->hasFocus(); }

}  // namespace tk
