#pragma once
// The base of every visible control: place, size, visibility, font, colour.

#include <string>

#include "toolkit/color.h"
#include "toolkit/font.h"
#include "toolkit/object.h"

class QObject;
class QWidget;

namespace tk {

class Control : public Object {
 public:
  ~Control() override;

  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // Both at once: a picture's surface is then made anew once, not twice.
  void SetSize(int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // The control's own flag, as the program set it (not whether an ancestor is shown).
  bool Visible() const;

  void SetFont(const Font& font);
  const Font& GetFont() const { return font_; }
  void SetColor(Color color);
  Color GetColor() const { return color_; }
  void SetFocus();
  bool Focused() const;
  // Above its siblings, as the last one created would be.
  void BringToFront();

  QWidget* Widget() const { return widget_; }
  // No more events reach the program from this control (its window is being taken down).
  void BlockEvents();
  // Where child controls are placed.
  virtual QWidget* Container() const { return widget_; }

 protected:
  explicit Control(QWidget* widget);
  // Called after the font changes, for controls that size themselves to their text.
  virtual void FontChanged() {}
  // Called after the program changes the size (Qt defers resize events of hidden widgets).
  virtual void SizeChanged() {}
  // For a control the platform draws on its parent (label, image, bevel, speed button):
  // whenever it is created, it stands below its siblings that are windows of their own
  // (panels, buttons, edits, static texts), in creation order among its own kind.
  void DrawOnParent();
  // For a window of its own created among such controls: above all of them.
  void StandAsWindow();

 private:
  void ApplyFont();
  QWidget* widget_;
  Font font_;
  QObject* fontOnShow_ = nullptr;  // gives the font when the control is first shown
  Color color_ = clBtnFace;
};

}  // namespace tk
