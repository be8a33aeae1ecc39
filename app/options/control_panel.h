#pragma once
// The control panel: a small window of its own where the computer's strength and the
// screen size are chosen. A choice takes effect at once and hides the window again.

#include "toolkit/choices.h"
#include "toolkit/form.h"

class TZashiki;

class TCpanel : public tk::Form {
 public:
  // Created hidden, owned by the main window, whose options and panels it reaches.
  explicit TCpanel(TZashiki& owner);
  ~TCpanel() override;

  tk::RadioGroup* RGrpFight = nullptr;  // "コンピュータの強さ"
  tk::RadioGroup* RGrpsize = nullptr;   // "画面サイズ"

  void RGrpFightClick(tk::Object* Sender);
  void RGrpsizeClick(tk::Object* Sender);
  // The size selected becomes the screen size and the panel hides; false when none is.
  bool TakeSize();

 private:
  TZashiki& Zashiki;
};

// The groups show the strength and size in force. A changed strength runs its handler; a
// changed size is taken, and true tells the caller that the new size needs a new game.
bool SelectControlPanelItems(TZashiki& z);
