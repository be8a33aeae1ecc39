#pragma once
// Painting that is kept for a widget whose look rarely changes: the style draws a tab
// widget's frame and tabs with gradients and rounded outlines and shapes their captions
// again at every paint, which made opening the results screen cost a millisecond. Such a
// widget paints from a kept picture while the state it is drawn from is the same; when the
// state changes it paints as usual and keeps a picture of the new state once the event
// loop is idle. The state is whatever the subclass puts in its key: geometry, the style
// option of each part, the palette, the font and the pixel ratio.

#include <QByteArray>
#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace tk {

// For the checks that kept pictures look the same as fresh paints: whether they are used,
// and how many paints they have served.
inline bool useKeptPaintings = true;
inline int keptPaints = 0;

template <class Base>
class KeptPainting : public Base {
 public:
  using Base::Base;

 protected:
  // The state the widget's painting depends on; two equal keys paint the same pixels.
  virtual void WriteKey(QDataStream& key) const = 0;

  void paintEvent(QPaintEvent* event) override {
    if (keeping_ || !useKeptPaintings) {
      Base::paintEvent(event);
      return;
    }
    const QByteArray key = Key();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->first != key) continue;
      std::rotate(kept_.begin(), it, it + 1);  // the most recent first
      QPainter painter(this);
      painter.drawPixmap(0, 0, kept_.front().second);
      ++keptPaints;
      return;
    }
    Base::paintEvent(event);
    if (!keepQueued_) {
      keepQueued_ = true;
      QTimer::singleShot(0, this, [this] { Keep(); });
    }
  }

 private:
  // A few states are kept: a tab widget shows a handful (which tab is current, which one
  // the mouse is over), and a picture costs only its pixels.
  static constexpr std::size_t kKept = 4;

  QByteArray Key() const {
    QByteArray bytes;
    QDataStream key(&bytes, QIODevice::WriteOnly);
    key << this->size() << this->devicePixelRatioF() << this->font().key()
        << this->palette().cacheKey() << this->isEnabled() << this->isActiveWindow();
    std::vector<const QWidget*> between;
    key << Behind(&between).rgba();
    for (const QWidget* a : between)
      key << this->mapTo(a, QPoint()) << a->size() << a->palette().cacheKey();
    WriteKey(key);
    return bytes;
  }

  // The ancestors whose own painting lies behind the widget, up to the first one that
  // fills its background with a plain colour (that colour is returned; transparent when
  // none does). The picture is painted over them as the screen is, so that its smoothed
  // edges blend exactly as a paint on the screen blends them.
  QColor Behind(std::vector<const QWidget*>* between = nullptr) const {
    for (const QWidget* a = this->parentWidget(); a != nullptr; a = a->parentWidget()) {
      const QBrush brush = a->palette().brush(a->backgroundRole());
      if (a->autoFillBackground() && brush.style() == Qt::SolidPattern && brush.isOpaque())
        return brush.color();
      if (between != nullptr) between->push_back(a);
      if (a->isWindow()) break;
    }
    return Qt::transparent;
  }

  void Keep() {
    keepQueued_ = false;
    if (!this->isVisible() || this->width() <= 0 || this->height() <= 0) return;
    const QByteArray key = Key();
    for (const auto& [kept, picture] : kept_)
      if (kept == key) return;
    const qreal ratio = this->devicePixelRatioF();
    QPixmap picture(this->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    std::vector<const QWidget*> between;
    picture.fill(Behind(&between));
    for (auto a = between.rbegin(); a != between.rend(); ++a) {
      QWidget* ancestor = const_cast<QWidget*>(*a);
      ancestor->render(&picture, QPoint(), QRegion(QRect(this->mapTo(ancestor, QPoint()), this->size())),
                       QWidget::RenderFlags());
    }
    keeping_ = true;
    // Only the widget itself: its background is its parent's, its children paint on their own.
    this->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    keeping_ = false;
    kept_.insert(kept_.begin(), {key, std::move(picture)});
    if (kept_.size() > kKept) kept_.pop_back();
  }

  std::vector<std::pair<QByteArray, QPixmap>> kept_;
  bool keeping_ = false;
  bool keepQueued_ = false;
};

}  // namespace tk
