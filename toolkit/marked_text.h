#pragma once
// Lines of text whose start is marked: the first characters drawn in a colour of their
// own, bold and underlined, the rest in the control's font. Used to show how much of a
// verse must be heard. Lines too wide for the control wrap.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class MarkedText : public Control {
 public:
  explicit MarkedText(Control* parent);

  // The first `marked` characters are marked, counted over the lines in order; ideographic
  // spaces are passed over, neither counted nor marked.
  void SetText(const std::vector<Text>& lines, int marked);
  // The same with lines in UTF-8, for letters code page 932 lacks (romaji's ō); a space
  // between words is counted and marked as a letter is.
  void SetUtf8Text(const std::vector<std::string>& lines, int marked);
  void SetMarkColor(Color color);

  // The lines joined by line feeds, and the characters marked, as they are shown.
  Text Shown() const;
  Text Marked() const;
  std::string ShownUtf8() const;
  std::string MarkedUtf8() const;

 private:
  void Render();
  std::vector<std::string> lines_;  // UTF-8
  int marked_ = 0;
  Color markColor_ = clRed;
};

}  // namespace tk
