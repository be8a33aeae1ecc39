#pragma once
// ｵﾌﾟｼｮﾝ → "ローマ字ＯＮ／ＯＦＦ": the verse being read in romaji under the
// reader display, a phrase a line as the reader shows the phrases (or, in the
// kimariji practice, the syllables), for players who read no kana. Off at
// first; kept in the study record.
#include <string>
#include <vector>

struct GameOptions;
class MenuBar;
class SidePanel;
class StudyParts;
namespace tk {
class Form;
class Label;
class MenuItem;
class Object;
}  // namespace tk

class RomajiParts {
 public:
  // The menu it is an item of, the side panel it shows in, the record that
  // keeps the switch, and the options for the screen size.
  struct Parts {
    tk::Form &form;
    MenuBar &menus;
    SidePanel &side;
    StudyParts &study;
    const GameOptions &options;
  };
  explicit RomajiParts(Parts parts) : p_(parts) {}

  // The menu item after a separator at the end of "ｵﾌﾟｼｮﾝ" and the label,
  // hidden.
  void Create();
  // The switch as the study record keeps it.
  void LoadChoice();

  tk::MenuItem *RomajiItem = nullptr;  // "ローマ字ＯＮ／ＯＦＦ", last in "ｵﾌﾟｼｮﾝ"
  tk::Label *RomajiLabel = nullptr;  // in the side panel, under the reader display
  bool On = false;

  void RomajiItemClick(tk::Object *Sender);
  // What the reader display shows now, in romaji, a phrase a line; shown while
  // the switch is on, kept while it is off for the moment it is turned on.
  void Show(const std::vector<std::string> &lines);
  // Where the label stands at the present screen size.
  void Place();

 private:
  void Apply();
  std::vector<std::string> lines_;
  Parts p_;
};
