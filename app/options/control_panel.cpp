// The control panel window and its two groups: computer strength and screen size.
#include "app/options/control_panel.h"

#include <vector>

#include "app/common/build.h"
#include "app/main.h"
#include "toolkit/key_shortcut.h"


TCpanel::TCpanel(TZashiki& owner) : Zashiki(owner) {
  SetOwner(&owner);
  SetCaption(sj("操作盤"));
  SetColor(tk::clBtnFace);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(124, 211);
  SetScreenCentred(true);
  RGrpFight = BuildRadioGroup(*this, this, {0, 0, 113, 105, {}, "コンピュータの強さ"},
                                  {"神様", "宿敵", "平凡", "初心者", "赤ちゃん"}, 2);
  RGrpsize = BuildRadioGroup(*this, this, {0, 104, 113, 77, {}, "画面サイズ"},
                                 {"640x480（梅）", "800x600（竹）", "1024x768（松）"}, 2);
  RGrpFight->OnClick = On(*this, &TCpanel::RGrpFightClick);
  RGrpsize->OnClick = On(*this, &TCpanel::RGrpsizeClick);
  // Esc closes it as it closes a panel of the main window: hidden, as its close box does.
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  Hide();
}

TCpanel::~TCpanel() { ReleaseOwned(); }

void TCpanel::RGrpFightClick(tk::Object*) {
  if (RGrpFight->ItemIndex() < 0) return;  // nothing selected: no strength to take
  TZashiki& z = Zashiki;
  z.options.Tsuyosa = RGrpFight->ItemIndex() + 1;
  z.match.StrengthChosen();
  Hide();
}

void TCpanel::RGrpsizeClick(tk::Object* Sender) {
  // Lays the window out for the new size and deals again.
  if (TakeSize()) Zashiki.side.BtnHudaClick(Sender);
}


void MenuBar::N3Click(Object*) { z.Cpanel->Show(); }
