// The range and order panel: which poems are dealt, and whether the cards and the readings
// are shuffled. The deal reads the three groups; every run starts at their first items.
#include "app/options/range_panel.h"

#include <string>
#include <vector>

#include "app/common/build.h"
#include "app/main.h"
#include "toolkit/translation.h"

namespace {

// Every run starts at the first item; the handler comes after, so creation deals nothing.
tk::RadioGroup* Group(TZashiki& z, const ControlDesign& design, std::vector<std::string> items,
                      void (RangePanel::*handler)(tk::Object*)) {
  auto* rg = BuildRadioGroup(z, z.range.PnlOfSet, design, items, 0);
  rg->OnClick = On(z.range, handler);
  return rg;
}

tk::Font GroupFont(const char* face) { return tk::MakeFont(face, 15, true, false, tk::clWhite); }

}  // namespace

void CreateRangePanel(TZashiki& z) {
  z.range.PnlOfSet = Build<tk::Panel>(
      z, z.board.PanelMain,
      {384, 114, 197, 297, {}, "　", 0x708169, On(z.range, &RangePanel::PnlOfSetClick)});
  z.range.RGOfSet =
      Group(z, {24, 12, 141, 141, GroupFont("ＤＦ祥南行書体W5"), Tr("Range", "範囲選択")},
            {"　" + Tr("Range", "全　部"), "　" + Tr("Range", "１～４０"),
             Tr("Range", "２０～６０"), Tr("Range", "４０～８０"), Tr("Range", "６０～１００")},
            &RangePanel::RGOfSetClick);
  z.range.RGSquiz = Group(z, {16, 172, 77, 85, GroupFont("ＤＦＰ行書体"), Tr("Range", "歌の表示")},
                          {Tr("Range", "乱数"), Tr("Range", "整列")}, &RangePanel::RGSquizClick);
  z.range.RGyomi = Group(z, {96, 172, 77, 85, GroupFont("ＤＦＰ行書体"), Tr("Range", "詠む順番")},
                         {Tr("Range", "乱数"), Tr("Range", "整列")}, &RangePanel::RGyomiClick);
}

void RangePanel::N18Click(Object*) { PnlOfSet->Show(); }

// A changed selection deals with it at once; the panel then closes.
void RangePanel::RGOfSetClick(Object* Sender) {
  z.side.BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void RangePanel::RGSquizClick(Object* Sender) {
  z.side.BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void RangePanel::RGyomiClick(Object* Sender) {
  z.side.BtnHudaClick(Sender);
  PnlOfSet->Hide();
}

void RangePanel::PnlOfSetClick(Object*) { PnlOfSet->Hide(); }
