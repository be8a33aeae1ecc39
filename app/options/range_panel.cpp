// The range and order panel: which poems are dealt, and whether the cards and the readings
// are shuffled. The deal reads the three groups; every run starts at their first items.
#include "app/options/range_panel.h"

#include <vector>

#include "app/common/build.h"
#include "app/main.h"

namespace {

// Every run starts at the first item; the handler comes after, so creation deals nothing.
tk::RadioGroup* Group(TZashiki& z, const ControlDesign& design, std::vector<const char*> items,
                      void (TZashiki::*handler)(tk::Object*)) {
  auto* rg = BuildRadioGroup(z, z.PnlOfSet, design, items, 0);
  rg->OnClick = On(z, handler);
  return rg;
}

tk::Font GroupFont(const char* face) { return tk::MakeFont(face, 15, true, false, tk::clWhite); }

}  // namespace

void CreateRangePanel(TZashiki& z) {
  z.PnlOfSet = Build<tk::Panel>(z, z.PanelMain, {384, 114, 197, 297, {}, "　", 0x708169,
                                                 On(z, &TZashiki::PnlOfSetClick)});
  z.RGOfSet = Group(z, {24, 12, 141, 141, GroupFont("ＤＦ祥南行書体W5"), "範囲選択"},
                    {"　全　部", "　１～４０", "２０～６０", "４０～８０", "６０～１００"},
                    &TZashiki::RGOfSetClick);
  z.RGSquiz = Group(z, {16, 172, 77, 85, GroupFont("ＤＦＰ行書体"), "歌の表示"}, {"乱数", "整列"},
                    &TZashiki::RGSquizClick);
  z.RGyomi = Group(z, {96, 172, 77, 85, GroupFont("ＤＦＰ行書体"), "詠む順番"}, {"乱数", "整列"},
                   &TZashiki::RGyomiClick);
}

void TZashiki::N18Click(Object*) { PnlOfSet->Show(); }

// A changed selection deals with it at once; the panel then closes.
void TZashiki::RGOfSetClick(Object* Sender) {
  BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void TZashiki::RGSquizClick(Object* Sender) {
  BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void TZashiki::RGyomiClick(Object* Sender) {
  BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void TZashiki::PnlOfSetClick(Object*) { PnlOfSet->Hide(); }
