#pragma once
// Drawing on a picture: rectangles, text and bitmap copies, with the conventions the game
// draws by. Rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, outlined 1 px in the pen
// colour and filled with the brush unless it is clear. TextOut puts the top-left corner of
// the first character's cell at (x, y). Everything outside the picture is clipped.
// Texts are drawn from glyphs prepared once per font and text; texts drawn without a
// background wait and go out together, before any other drawing or reading of the picture.
// For tests the canvas can keep a list of its drawing calls.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/object.h"
#include "toolkit/text.h"

class QImage;
class QPainter;

namespace tk {

class Bitmap;
class GlyphBatch;
class PreparedFont;

enum class BrushStyle { Solid, Clear };

// How TextOut draws: from prepared glyphs, or by shaping every text anew as it is drawn
// (the slow reference the prepared drawing must match pixel for pixel).
enum class TextDrawing { Prepared, Shaped };

struct DrawCall {
  enum Kind { Rect, Text, Copy } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text and Copy use x1, y1
  ::Text text;                          // Text only
  Color pen = clBlack, brush = clWhite, fontColor = clBlack;
  BrushStyle brushStyle = BrushStyle::Solid;
  ::Text fontName;
  int fontSize = 0;  // points
  bool operator==(const DrawCall&) const = default;
};

class Canvas {
 public:
  explicit Canvas(QImage* picture);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetPenColor(Color c) { pen_ = c; }
  Color PenColor() const { return pen_; }
  void SetBrushColor(Color c) { brush_ = c; }
  Color BrushColor() const { return brush_; }
  void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }
  BrushStyle GetBrushStyle() const { return brushStyle_; }
  void SetFontName(const ::Text& face);
  const ::Text& FontName() const { return fontName_; }
  void SetFontSize(int points);
  int FontSize() const { return fontSize_; }
  void SetFontColor(Color c) { fontColor_ = c; }
  Color FontColor() const { return fontColor_; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const ::Text& text);
  void Draw(int x, int y, const Bitmap& bitmap);

  Color Pixel(int x, int y) const;
  int Width() const;
  int Height() const;

  void SetTextDrawing(TextDrawing how);
  TextDrawing GetTextDrawing() const { return textDrawing_; }

  void SetRecording(bool on) { recording_ = on; }
  // Called when drawing begins after the picture was last shown.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  std::vector<DrawCall>& Calls() { return calls_; }

  // Draws the waiting texts and ends the open painter, so that the picture can be shown,
  // read or resized.
  void Flush() const;

 private:
  QPainter& Painter() const;
  PreparedFont& Prepared();
  void DrawWaitingText() const;
  void TextOutShaped(int x, int y, const ::Text& text);
  void Record(DrawCall::Kind kind, int x1, int y1, int x2, int y2, const ::Text& text);

  QImage* picture_;
  mutable std::unique_ptr<QPainter> painter_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  ::Text fontName_;
  int fontSize_ = 8;
  Color fontColor_ = clBlack;
  bool fontDirty_ = true;       // the painter's font is not the canvas font
  PreparedFont* prepared_ = nullptr;  // the canvas font's prepared glyphs, once asked for
  TextDrawing textDrawing_ = TextDrawing::Prepared;
  mutable std::unique_ptr<GlyphBatch> waiting_;  // texts not yet drawn, in waitingColor_
  mutable Color waitingColor_ = clBlack;
  bool recording_ = false;
  std::vector<DrawCall> calls_;
  std::function<void()> onChange_;
};

// A drawable picture owned by the program (sprites, the background tile).
class Bitmap : public Object {
 public:
  Bitmap();
  ~Bitmap() override;
  void SetSize(int width, int height);
  int Width() const;
  int Height() const;
  // Loads a picture from the bytes of a file, at the picture's own size; `name` names the
  // file in the error message when the bytes are not a picture.
  void LoadFromBytes(const std::string& bytes, const std::string& name);
  Canvas& GetCanvas() { return *canvas_; }
  const QImage& Image() const;

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace tk
