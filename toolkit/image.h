#pragma once
// An image control: a picture of the control's current size with a canvas to draw on,
// or a picture loaded from a file, shown stretched or centred.

#include <memory>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

namespace tk {

class Image : public Control {
 public:
  explicit Image(Control* parent);
  ~Image() override;

  Canvas& GetCanvas() { return *canvas_; }
  void SetStretch(bool on);
  void SetCenter(bool on);
  // Shows a picture from the bytes of its file (bitmap, icon, any format the platform
  // reads, told by its content); throws, naming the file, when the bytes are no picture.
  void LoadPicture(const std::string& bytes, const std::string& name);
  // Shows a bitmap as the picture.
  void Assign(const Bitmap& bitmap);
  std::function<void(Object* Sender, int x, int y)> OnMouseDown;
  Notify OnClick;

 private:
  class View;
  friend class View;
  void SizeChanged() override;
  void Resized(int width, int height);
  std::unique_ptr<QImage> picture_;
  std::unique_ptr<Canvas> canvas_;
  bool stretch_ = false;
  bool center_ = false;
  bool loaded_ = false;  // the picture came from a file and keeps its own size
};

}  // namespace tk
