#pragma once
// The simple controls: panel, bevel, label, static text, buttons, edit, memo.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class Panel : public Control {
 public:
  explicit Panel(Control* parent);
  void SetCaption(const Text& caption);
  Text Caption() const { return caption_; }
  void SetBevelWidth(int width);
  Notify OnClick;

 private:
  Text caption_;
};

// A sunken frame drawn over its area; it lets mouse clicks through.
class Bevel : public Control {
 public:
  explicit Bevel(Control* parent);
};

// A caption that sizes itself to its text, its top-left corner kept, and paints its
// parent's colour behind it (sized when it is on the screen).
class Label : public Control {
 public:
  explicit Label(Control* parent);
  void SetCaption(const Text& caption);
  const Text& Caption() const { return caption_; }
  // A caption in UTF-8, for letters code page 932 lacks (the macrons of romaji, ō ū);
  // Caption() then holds it in code page 932, such a letter as "?".
  void SetCaptionUtf8(const std::string& utf8);
  std::string CaptionUtf8() const;  // as shown
  // The width it may take before it runs into its neighbour: a caption wider than that is
  // drawn narrower, its letters condensed, so that it is whole and covers nothing. 0: any.
  void SetRoom(int width);
  Notify OnClick;

 protected:
  void FontChanged() override;

 private:
  void Fit();
  Text caption_;
  int room_ = 0;
  bool fitPending_ = false;  // to be sized when it is shown
};

// A static text behaves as a label: it grows with a caption set at run time, so a player's
// name is never cut, and stands on its parent's colour above any picture beneath it.
class StaticText : public Label {
 public:
  explicit StaticText(Control* parent) : Label(parent) { StandAsWindow(); }
};

class Button : public Control {
 public:
  explicit Button(Control* parent);
  void SetCaption(const Text& caption);
  Text Caption() const;
  void SetEnabled(bool on);
  Notify OnClick;
};

// A speed button: optionally flat, with a two-image glyph (normal and disabled).
class SpeedButton : public Control {
 public:
  explicit SpeedButton(Control* parent);
  void SetCaption(const Text& caption);
  Text Caption() const;
  void SetFlat(bool on);
  // The glyph: a width x 2 strip of 0xRRGGBB pixels, normal image left, disabled right.
  void SetGlyph(int width, int height, const std::vector<Color>& pixels);
  Notify OnClick;
};

class Edit : public Control {
 public:
  explicit Edit(Control* parent);
  void SetText(const Text& text);
  Text GetText() const;
};

// A multi-line list of text lines with a vertical scroll bar, shown at all times; a line
// too long for the width wraps. The program writes it, the player reads and scrolls it.
// Adding lines keeps the view where it is, so a list filled from empty opens at its first
// line.
class Memo : public Control {
 public:
  explicit Memo(Control* parent);
  void Add(const Text& line);
  // Adds several lines with one re-layout, keeping the view where it is.
  void AddLines(const std::vector<Text>& lines);
  // Replaces every line with one re-layout and shows the first line.
  void SetLines(const std::vector<Text>& lines);
  void Clear();
  int Count() const { return static_cast<int>(lines_.size()); }
  // The first line in view (0 when scrolled to the top).
  int TopLine() const;
  const Text& Line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  const std::vector<Text>& Lines() const { return lines_; }

 private:
  std::vector<Text> lines_;
};

}  // namespace tk
