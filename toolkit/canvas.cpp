/*
 * Draws rectangles, texts and bitmap copies on a QImage through one QPainter, opened at the first
 * drawing and ended by Flush. Prepared texts gather in a batch of a single colour, which is drawn
 * before anything that could cover them, so later calls still land on top. A font change drops the
 * prepared font and marks the painter's font stale, and both are set again when next needed. A
 * Bitmap owns an image and its canvas, and flushes the canvas before the image is resized,
 * replaced or handed out.
 */
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "toolkit/qt_bridge.h"
#include "toolkit/text_runs.h"
#include "toolkit/translation.h"

namespace tk {
namespace {

// The board draws the same few hundred characters again and again.
const QString& CachedQString(const Text& text) {
  // Keyed by the text's own bytes; entries are never removed. The reference points into the table,
  // so use it before asking for another text.
  static QHash<QByteArray, QString> cache;
  QByteArray key(text.data(), static_cast<qsizetype>(text.size()));
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, ToQString(text));
  return it.value();
}

}  // namespace

Canvas::Canvas(QImage* picture) : picture_(picture), fontName_(sj("ＭＳ Ｐゴシック")) {}

Canvas::~Canvas() { Flush(); }

void Canvas::SetFontName(const ::Text& face) {
  if (face != fontName_) {
    fontDirty_ = true;
    prepared_ = nullptr;
  }
  fontName_ = face;
}

void Canvas::SetFontSize(int points) {
  if (points != fontSize_) {
    fontDirty_ = true;
    prepared_ = nullptr;
  }
  fontSize_ = points;
}

void Canvas::SetTextDrawing(TextDrawing how) {
  // Texts already waiting were asked for earlier, so they are drawn before the way of drawing
  // changes.
  DrawWaitingText();
  textDrawing_ = how;
}

PreparedFont& Canvas::Prepared() {
  if (prepared_ == nullptr) prepared_ = &PreparedFontFor(fontName_, PointsToPixels(fontSize_));
  return *prepared_;
}

QPainter& Canvas::Painter() const {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(picture_);
    // A new painter starts with the picture's default font, not the canvas font, so shaped text
    // must set it again.
    const_cast<Canvas*>(this)->fontDirty_ = true;
    // Called once per opened painter, not per drawing: further calls reuse the painter until Flush
    // ends it.
    if (onChange_) onChange_();
  }
  return *painter_;
}

void Canvas::DrawWaitingText() const {
  if (!waiting_ || waiting_->Empty()) return;
  QPainter& p = Painter();
  p.setPen(ToQColor(waitingColor_));
  waiting_->Draw(p);
}

// The waiting texts go first because drawing them may itself open the painter that is then ended.
void Canvas::Flush() const {
  DrawWaitingText();
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void Canvas::Record(DrawCall::Kind kind, int x1, int y1, int x2, int y2, const ::Text& text) {
  // The callers record before their own early returns, so empty rectangles and texts are listed
  // too, with the colours and font in force at the call.
  if (!recording_) return;
  DrawCall call;
  call.kind = kind;
  call.x1 = x1;
  call.y1 = y1;
  call.x2 = x2;
  call.y2 = y2;
  call.text = text;
  call.pen = pen_;
  call.brush = brush_;
  call.brushStyle = brushStyle_;
  call.fontColor = fontColor_;
  call.fontName = fontName_;
  call.fontSize = fontSize_;
  calls_.push_back(std::move(call));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(DrawCall::Rect, x1, y1, x2, y2, {});
  DrawWaitingText();
  if (x2 <= x1 || y2 <= y1 || picture_->isNull()) return;
  QPainter& p = Painter();
  if (brushStyle_ == BrushStyle::Solid)
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brush_));
  // The outline is the rectangle's outermost ring of pixels.
  QColor pen = ToQColor(pen_);
  // Painted after the fill, so the ring replaces the brush colour at the edge: Rectangle(0, 0, 3,
  // 3) leaves only the pixel (1, 1) in the brush colour.
  p.fillRect(QRect(x1, y1, x2 - x1, 1), pen);
  p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), pen);
  p.fillRect(QRect(x1, y1, 1, y2 - y1), pen);
  p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), pen);
}

void Canvas::TextOut(int x, int y, const ::Text& text) {
  Record(DrawCall::Text, x, y, 0, 0, text);
  if (text.empty() || picture_->isNull()) return;
  if (textDrawing_ == TextDrawing::Shaped) return TextOutShaped(x, y, text);
  PreparedFont& font = Prepared();
  const PreparedFont::Prepared& prepared = font.Get(text);
  if (brushStyle_ == BrushStyle::Solid) {
    // The background goes under this text and over every text before it.
    DrawWaitingText();
    Painter().fillRect(QRect(x, y, prepared.advance, font.Height()), ToQColor(brush_));
  }
  if (prepared.runs.empty()) {
    // Opening the painter is what reports the change.
    Painter();  // the picture changes all the same: it is shown again
    return;
  }
  if (!waiting_) waiting_ = std::make_unique<GlyphBatch>();
  // The batch has one colour for all its texts, so those waiting in another colour are drawn
  // before this one joins.
  if (!waiting_->Empty() && waitingColor_ != fontColor_) DrawWaitingText();
  // Opened now although the glyphs are drawn later, so that the change is reported and a Flush is
  // known to be due.
  Painter();
  waitingColor_ = fontColor_;
  waiting_->Add(prepared.runs, QPointF(x, y));
}

void Canvas::TextOutShaped(int x, int y, const ::Text& text) {
  DrawWaitingText();
  QPainter& p = Painter();
  if (fontDirty_) {
    p.setFont(CanvasQFont(fontName_, PointsToPixels(fontSize_)));
    fontDirty_ = false;
  }
  const QString& s = CachedQString(text);
  QFontMetrics metrics = p.fontMetrics();
  if (brushStyle_ == BrushStyle::Solid)
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(brush_));
  p.setPen(ToQColor(fontColor_));
  // drawText takes the baseline, so the ascent is added to keep y at the top of the cell.
  p.drawText(x, y + metrics.ascent(), s);
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
  Record(DrawCall::Copy, x, y, x + bitmap.Width(), y + bitmap.Height(), {});
  DrawWaitingText();
  if (picture_->isNull()) return;
  QPainter& p = Painter();
  // Source mode copies the bitmap's pixels over the picture without blending. The mode is put back
  // because the same painter serves the drawings that follow.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, bitmap.Image());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A picture for a high-density screen holds several device pixels per game pixel; callers
// see only game pixels, and a point reads the device pixel at its top-left corner.
Color Canvas::Pixel(int x, int y) const {
  // Waiting texts and the open painter's work must reach the picture before it is read.
  Flush();
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
  double ratio = picture_->devicePixelRatio();
  // At a ratio of 1.5, x = 3 gives 4.5 and reads device column 4.
  int deviceX = static_cast<int>(x * ratio), deviceY = static_cast<int>(y * ratio);
  if (!picture_->valid(deviceX, deviceY)) return clBlack;
  return FromQColor(QColor(picture_->pixel(deviceX, deviceY)));
}

// Device sizes are rounded from game sizes, as the window's own are.
int Canvas::Width() const {
  // At a ratio of 1.5, 151 device pixels are 100.67 game pixels, told as 101.
  return static_cast<int>(std::lround(picture_->width() / picture_->devicePixelRatio()));
}
int Canvas::Height() const {
  return static_cast<int>(std::lround(picture_->height() / picture_->devicePixelRatio()));
}

Bitmap::Bitmap()
    : image_(std::make_unique<QImage>()), canvas_(std::make_unique<Canvas>(image_.get())) {}

// The canvas goes before the image, since its destructor flushes into the picture it points to.
Bitmap::~Bitmap() { canvas_.reset(); }

void Bitmap::SetSize(int width, int height) {
  // The painter must be ended before the image under it is assigned anew. The image object itself
  // stays, so the canvas's pointer to it holds.
  canvas_->Flush();
  QImage sized(width, height, QImage::Format_RGB32);
  sized.fill(Qt::white);
  QPainter p(&sized);
  // The old picture keeps its top-left corner: growing leaves white to the right and below,
  // shrinking cuts it off.
  if (!image_->isNull()) p.drawImage(0, 0, *image_);
  p.end();
  *image_ = sized;
}

int Bitmap::Width() const { return image_->width(); }
int Bitmap::Height() const { return image_->height(); }

void Bitmap::LoadFromBytes(const std::string& bytes, const std::string& name) {
  canvas_->Flush();
  QImage loaded;
  // The size is passed as an int, so larger input is refused before the cast. On failure the old
  // picture stays, as the image is assigned only after loading.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
      !loaded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                           static_cast<int>(bytes.size())))
    throw std::runtime_error(
        FillIn(Tr("Pictures", "画像ファイル %1 は読める画像ではありません。"), {name}));
  *image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

const QImage& Bitmap::Image() const {
  canvas_->Flush();
  return *image_;
}

}  // namespace tk
