#include "toolkit/controls.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

#include "toolkit/dispatch.h"
#include "toolkit/qt_bridge.h"

namespace tk {
namespace {

// A speed button draws its glyph and caption side by side, centred, and never shortens the
// caption: the style's margins would leave too little room in the design sizes and cut it
// to "さ…ら".
class SpeedButtonWidget : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QIcon glyph = option.icon;
    const QString caption = option.text;
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);  // the face and its frame

    const QSize glyphSize = glyph.isNull() ? QSize() : iconSize();
    const int gap = glyph.isNull() || caption.isEmpty() ? 0 : 4;
    const int textWidth = fontMetrics().horizontalAdvance(caption);
    const int total = glyphSize.width() + gap + textWidth;
    int x = std::max(1, (width() - total) / 2);
    if (isDown()) {
      x += 1;
    }
    if (!glyph.isNull()) {
      const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
      glyph.paint(&painter, QRect(QPoint(x, (height() - glyphSize.height()) / 2), glyphSize),
                  Qt::AlignCenter, mode);
      x += glyphSize.width() + gap;
    }
    style()->drawItemText(&painter, QRect(x, 0, width() - x, height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), caption, QPalette::ButtonText);
  }
};

// A widget that reports a left click, for panels and labels, and its being shown.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;
  std::function<void()> clicked;
  std::function<void()> shown;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    if (clicked) clicked();
  }
  void showEvent(QShowEvent* e) override {
    Base::showEvent(e);
    if (shown) shown();
  }
};

using ClickFrame = Clickable<QFrame>;
using ClickLabel = Clickable<QLabel>;

}  // namespace

Panel::Panel(Control* parent) : Control(new ClickFrame(parent->Container())) {
  auto* frame = static_cast<ClickFrame*>(Widget());
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(1);
  frame->clicked = [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  };
}

void Panel::SetCaption(const Text& caption) { caption_ = caption; }

void Panel::SetBevelWidth(int width) { static_cast<QFrame*>(Widget())->setLineWidth(width); }

Bevel::Bevel(Control* parent) : Control(new QFrame(parent->Container())) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  DrawOnParent();
}

Label::Label(Control* parent) : Control(new ClickLabel(parent->Container())) {
  auto* label = static_cast<ClickLabel*>(Widget());
  label->setTextFormat(Qt::PlainText);
  // Opaque in the colour it inherits from its parent, so a picture under it does not show.
  label->setAutoFillBackground(true);
  label->clicked = [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  };
  label->shown = [this] {
    if (fitPending_) Fit();
  };
  DrawOnParent();
}

void Label::SetCaption(const Text& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Widget())->setText(ToQString(caption));
  Fit();
}

void Label::SetCaptionUtf8(const std::string& utf8) {
  caption_ = sj(utf8);
  static_cast<QLabel*>(Widget())->setText(QString::fromStdString(utf8));
  Fit();
}

std::string Label::CaptionUtf8() const {
  return static_cast<QLabel*>(Widget())->text().toStdString();
}

void Label::FontChanged() { Fit(); }

void Label::SetRoom(int width) {
  room_ = width;
  Fit();
}

// A label out of sight is sized when it is shown, once for all the captions and fonts it
// was given meanwhile: its font file is not even opened before a player can see it.
// A stand-in face may draw its first character left of its origin or its last past its
// advance (a brush face's sweeping stroke); the label makes room for both, so no stroke
// is cut.
void Label::Fit() {
  fitPending_ = !Widget()->isVisible();
  if (fitPending_) return;
  auto* label = static_cast<QLabel*>(Widget());
  const QString text = label->text();
  auto measure = [label, &text](int& right) {
    const QFontMetrics metrics = label->fontMetrics();
    int left = 0;
    right = 0;
    if (!text.isEmpty()) {
      left = std::max(0, -metrics.leftBearing(text.front()));
      right = std::max(0, -metrics.rightBearing(text.back()));
    }
    label->setIndent(left);
    return label->sizeHint().width() + right;
  };
  int right = 0;
  if (room_ > 0 && label->font().stretch() != QFont::AnyStretch) label->setFont(ToQFont(GetFont()));
  int width = measure(right);
  if (room_ > 0 && width > room_) {
    // Condensed by the share that fits, then a step more until it does.
    QFont narrow = label->font();
    for (int stretch = std::max(1, 100 * room_ / width); stretch >= 1 && width > room_;
         stretch -= 2) {
      narrow.setStretch(stretch);
      label->setFont(narrow);
      width = measure(right);
    }
  }
  label->resize(width, label->sizeHint().height());
}

Button::Button(Control* parent) : Control(new QPushButton(parent->Container())) {
  QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void Button::SetCaption(const Text& caption) {
  static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}
Text Button::Caption() const { return FromQString(static_cast<QPushButton*>(Widget())->text()); }
void Button::SetEnabled(bool on) { Widget()->setEnabled(on); }

SpeedButton::SpeedButton(Control* parent)
    : Control(new SpeedButtonWidget(parent->Container())) {
  auto* button = static_cast<QToolButton*>(Widget());
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the keyboard
  DrawOnParent();
  QObject::connect(button, &QToolButton::clicked, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void SpeedButton::SetCaption(const Text& caption) {
  static_cast<QToolButton*>(Widget())->setText(ToQString(caption));
}
Text SpeedButton::Caption() const {
  return FromQString(static_cast<QToolButton*>(Widget())->text());
}
void SpeedButton::SetFlat(bool on) { static_cast<QToolButton*>(Widget())->setAutoRaise(on); }

void SpeedButton::SetGlyph(int width, int height, const std::vector<Color>& pixels) {
  QImage strip(width * 2, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 2; ++x)
      strip.setPixel(x, y, 0xFF000000u | pixels[static_cast<std::size_t>(y * width * 2 + x)]);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, width, height)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(width, 0, width, height)), QIcon::Disabled);
  auto* button = static_cast<QToolButton*>(Widget());
  button->setIcon(icon);
  button->setIconSize(QSize(width, height));
}

Edit::Edit(Control* parent) : Control(new QLineEdit(parent->Container())) {}
// A text the program sets reads from its first character, however long it is.
void Edit::SetText(const Text& text) {
  auto* edit = static_cast<QLineEdit*>(Widget());
  edit->setText(ToQString(text));
  edit->setCursorPosition(0);
}
Text Edit::GetText() const { return FromQString(static_cast<QLineEdit*>(Widget())->text()); }

Memo::Memo(Control* parent) : Control(new QPlainTextEdit(parent->Container())) {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  edit->setReadOnly(true);
  // With no horizontal scroll bar a long line wraps at the memo's width; Japanese lines
  // have no blanks to break at, so any character may end a row.
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

namespace {

QString JoinedLines(const std::vector<Text>& lines) {
  QString all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) all += QLatin1Char('\n');
    all += ToQString(lines[i]);
  }
  return all;
}

}  // namespace

void Memo::Add(const Text& line) { AddLines({line}); }

void Memo::AddLines(const std::vector<Text>& lines) {
  if (lines.empty()) return;
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  QScrollBar* bar = edit->verticalScrollBar();
  int top = bar->value();
  edit->appendPlainText(JoinedLines(lines));
  bar->setValue(top);
}

void Memo::SetLines(const std::vector<Text>& lines) {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  // The same lines again (a list refreshed each time its screen opens) keep their layout.
  if (lines != lines_) {
    lines_ = lines;
    edit->setPlainText(JoinedLines(lines));
  } else {
    edit->horizontalScrollBar()->setValue(0);  // as a new text would open
  }
  edit->verticalScrollBar()->setValue(0);
}

int Memo::TopLine() const {
  return static_cast<QPlainTextEdit*>(Widget())->verticalScrollBar()->value();
}

void Memo::Clear() {
  lines_.clear();
  static_cast<QPlainTextEdit*>(Widget())->clear();
}

}  // namespace tk
