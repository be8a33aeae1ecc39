// What the side panel shows (the poem number, the illustration) and its controls' places
// at the screen size. Kept apart from the panel's creation, which wires the handlers that
// call here.
#include "app/board/side_panel.h"

#include <string>
#include <utility>

#include "game/board_layout.h"
#include "game/score.h"

void SidePanel::ShowReadingNumber(int position) { LabelN->SetCaption(CounterText(position)); }

void SidePanel::ShowFirstReadingNumber() { LabelN->SetCaption("1"); }

void SidePanel::ShowIllustration(const std::string& bytes, const std::string& name) {
  ImgS->LoadPicture(bytes, name);
}

void SidePanel::WhenIllustrationClicked(tk::Notify click) { ImgS->OnClick = std::move(click); }

void SidePanel::Place(const ScreenLayout& l) {
  auto place = [](tk::Control* c, const Box& b) { c->SetBounds(b.x, b.y, b.w, b.h); };
  place(PanelSub, l.panelSub);
  place(IU, l.iu);
  place(Bevel2, l.bevel2);
  place(BtnStart, l.btnStart);
  place(BtnHuda, l.btnHuda);
  place(BtnExit, l.btnExit);
  // A label sizes itself to its caption: only its place comes from the layout.
  LabelN->SetLeft(l.labelN.x);
  LabelN->SetTop(l.labelN.y);
  place(SBtext, l.sBtext);
  place(BtnAns, l.btnAns);
  place(SBtnRes, l.sBtnRes);
  place(BtnPrn, l.btnPrn);
  ImgS->SetVisible(l.showImgS);
}
