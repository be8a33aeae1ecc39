// The control panel window and its two groups: computer strength and screen size.
#include "app/options/control_panel.h"

#include <vector>

#include "app/common/build.h"
#include "app/match/new_game.h"
#include "app/options/menu_bar.h"
#include "app/options/fit_screen.h"
#include "game/match.h"
#include "game/options.h"
#include "toolkit/key_shortcut.h"
#include "toolkit/translation.h"

TCpanel::TCpanel(tk::Form& owner, const Parts& parts) : owner_(owner), p_(parts) {
  SetOwner(&owner);
  SetCaption(sj(Tr("Control panel", "操作盤")));
  SetColor(tk::clBtnFace);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(124, 231);  // the size group holds 画面に合わせる too
  SetScreenCentred(true);
  RGrpFight = BuildRadioGroup(
      *this, this, {0, 0, 113, 105, {}, Tr("Control panel", "コンピュータの強さ")},
      {Tr("Control panel", "神様"), Tr("Control panel", "宿敵"), Tr("Control panel", "平凡"),
       Tr("Control panel", "初心者"), Tr("Control panel", "赤ちゃん")},
      2);
  RGrpsize = BuildRadioGroup(
      *this, this, {0, 104, 113, 97, {}, Tr("Control panel", "画面サイズ")},
      {Tr("Control panel", "640x480（梅）"), Tr("Control panel", "800x600（竹）"),
       Tr("Control panel", "1024x768（松）"), Tr("Control panel", "画面に合わせる")},
      2);
  RGrpFight->OnClick = On(*this, &TCpanel::RGrpFightClick);
  RGrpsize->OnClick = On(*this, &TCpanel::RGrpsizeClick);
  // Esc closes it as it closes a panel of the main window: hidden, as its close box does.
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  // F1 shows the instructions in the game's window, in front of this one.
  Own<tk::KeyShortcut>(this, "F1")->OnPress = [this](tk::Object*) {
    p_.menus.ShowInstructions();
    owner_.BringToFront();
  };
  Hide();
}

TCpanel::~TCpanel() { ReleaseOwned(); }

void TCpanel::RGrpFightClick(tk::Object*) {
  if (RGrpFight->ItemIndex() < 0) return;  // nothing selected: no strength to take
  p_.options.Tsuyosa = RGrpFight->ItemIndex() + 1;
  p_.match.StrengthChosen();
  Hide();
}

void TCpanel::RGrpsizeClick(tk::Object*) {
  // Lays the window out for the new size and deals again; to or from 画面に合わせる the
  // program starts afresh at the new scale instead.
  if (!TakeSize()) return;
  if (TakeFitToScreen(p_.study, p_.saveSettings, RGrpsize->ItemIndex() == 3)) return;
  p_.newGame.Begin();
}

void MenuBar::N3Click(tk::Object*) { p_.controlPanel->Show(); }
