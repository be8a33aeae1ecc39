#pragma once
// An editable memo: a text the program fills line by line and the player may edit, with
// both scroll bars. Its lines are always the text as it stands, edits included. Japanese
// comes in through whatever input method the desktop runs; none lets a program choose its
// hiragana mode.

#include <vector>

#include "toolkit/control.h"

namespace tk {

class TextMemo : public Control {
 public:
  explicit TextMemo(Control* parent);
  void SetLines(const std::vector<Text>& lines);
  const std::vector<Text>& Lines() const { return lines_; }
  int Count() const { return static_cast<int>(lines_.size()); }

 private:
  std::vector<Text> lines_;
  bool writing_ = false;  // the program is setting the text
};

}  // namespace tk
