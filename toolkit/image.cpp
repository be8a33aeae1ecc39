/*
 * Shows a picture in a widget: a drawing surface that follows the widget's size, or a picture set
 * by LoadPicture or Assign, which keeps its own size from then on. The canvas is built on the one
 * QImage the control owns, and its change notice asks for a repaint, in which the view flushes the
 * canvas and then paints that image. Code that replaces the image flushes the canvas first.
 */
#include "toolkit/image.h"

#include <QImage>
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <stdexcept>

#include "toolkit/dispatch.h"
#include "toolkit/translation.h"

namespace tk {

class Image::View : public QWidget {
 public:
  View(Image* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Moved to a screen of another pixel density: the surface follows it.
    owner_->Resized(width(), height());
    owner_->canvas_->Flush();
    QPainter p(this);
    const QImage& pic = *owner_->picture_;
    QSizeF size = pic.deviceIndependentSize();
    // Only a loaded picture is stretched, and that wins over centring. Centred, a picture 100 wide
    // in a view 300 wide starts at x = 100.
    if (owner_->loaded_ && owner_->stretch_)
      p.drawImage(rect(), pic);
    else if (owner_->center_)
      p.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pic);
    else
      p.drawImage(0, 0, pic);
  }
  void resizeEvent(QResizeEvent*) override { owner_->Resized(width(), height()); }
  void mousePressEvent(QMouseEvent* e) override {
    int x = static_cast<int>(e->position().x());
    int y = static_cast<int>(e->position().y());
    if (owner_->OnMouseDown) Dispatch([&] { owner_->OnMouseDown(owner_, x, y); });
    if (owner_->OnClick) Dispatch([&] { owner_->OnClick(owner_); });
  }

 private:
  Image* owner_;
};

Image::Image(Control* parent)
    : Control(new View(this, parent->Container())),
      picture_(std::make_unique<QImage>()),
      canvas_(std::make_unique<Canvas>(picture_.get())) {
  canvas_->SetOnChange([this] { Widget()->update(); });
  Resized(Widget()->width(), Widget()->height());
  DrawOnParent();
}

Image::~Image() { canvas_->Flush(); }

void Image::SetStretch(bool on) { stretch_ = on; Widget()->update(); }
void Image::SetCenter(bool on) { center_ = on; Widget()->update(); }

void Image::SizeChanged() { Resized(Widget()->width(), Widget()->height()); }

void Image::Resized(int width, int height) {
  if (loaded_) return;
  // The surface has one pixel per device pixel, so that text and lines stay sharp on a
  // high-density screen; the painter maps the game's pixels onto it.
  double ratio = Widget()->devicePixelRatioF();
  int deviceWidth = static_cast<int>(std::lround(width * ratio));
  // At a ratio of 1.5, a height of 101 gives 151.5, rounded to 152.
  int deviceHeight = static_cast<int>(std::lround(height * ratio));
  // Every paint comes through here, so an unchanged surface must return early; going on would copy
  // it and ask for another repaint each time.
  if (picture_->width() == deviceWidth && picture_->height() == deviceHeight &&
      picture_->devicePixelRatio() == ratio)
    return;
  // The drawing surface follows the control's size; what was drawn stays where it was.
  canvas_->Flush();
  QImage sized(deviceWidth, deviceHeight, QImage::Format_RGB32);
  sized.setDevicePixelRatio(ratio);
  sized.fill(Qt::white);
  // The picture is still null on the constructor's call. Later, area gained stays white and
  // whatever lies beyond a smaller size is lost.
  if (!picture_->isNull()) {
    QPainter p(&sized);
    p.drawImage(0, 0, *picture_);
  }
  *picture_ = sized;
  Widget()->update();
}

void Image::LoadPicture(const std::string& bytes, const std::string& name) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  QImage loaded = reader.read();
  if (loaded.isNull())
    throw std::runtime_error(FillIn(Tr("Pictures", "画像ファイル %1 を読めません: %2"),
                                    {name, reader.errorString().toStdString()}));
  // Bytes that cannot be read have thrown by now, with the former picture untouched. The new one
  // is assigned into the same QImage object, because the canvas holds its address.
  canvas_->Flush();
  *picture_ = loaded.convertToFormat(QImage::Format_RGB32);
  loaded_ = true;
  Widget()->update();
}

void Image::Assign(const Bitmap& bitmap) {
  canvas_->Flush();
  *picture_ = bitmap.Image().copy();
  loaded_ = true;
  Widget()->update();
}

}  // namespace tk
