#pragma once
// The control panel: a small window of its own where the computer's strength and the
// screen size are chosen. A choice takes effect at once and hides the window again.

#include <functional>

#include "toolkit/choices.h"
#include "toolkit/form.h"

class Match;
class MenuBar;
class NewGame;
class StudyParts;
struct GameOptions;

class TCpanel : public tk::Form {
 public:
  // The strength and the size are the options' (the strength goes to the match at once);
  // 画面に合わせる is kept in the study record and, to or from it, the settings are saved
  // (`saveSettings`, the window's own) before the program starts afresh at the new scale; F1
  // shows the instructions through the menu; a new size deals a new game.
  struct Parts {
    GameOptions& options;
    Match& match;
    StudyParts& study;
    MenuBar& menus;
    NewGame& newGame;
    std::function<void()> saveSettings;
  };
  // Created hidden, owned by the main window.
  TCpanel(tk::Form& owner, const Parts& parts);
  ~TCpanel() override;

  tk::RadioGroup* RGrpFight = nullptr;  // "コンピュータの強さ"
  tk::RadioGroup* RGrpsize = nullptr;   // "画面サイズ"

  void RGrpFightClick(tk::Object* Sender);
  void RGrpsizeClick(tk::Object* Sender);
  // The size selected becomes the screen size and the panel hides; false when none is.
  bool TakeSize();

  // The groups show the strength and size in force. A changed strength runs its handler; a
  // changed size is taken, and true tells the caller that the new size needs a new game.
  bool SelectItemsInForce();

 private:
  tk::Form& owner_;
  Parts p_;
};
