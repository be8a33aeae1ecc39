// The range and order panel: which poems are dealt, and whether the cards and the readings
// are shuffled. The deal reads the three groups; every run starts at their first items.
#include "app/options/range_panel.h"

#include <string>
#include <vector>

#include "app/common/build.h"
#include "app/board/board_area.h"
#include "app/match/new_game.h"
#include "toolkit/translation.h"

namespace {

// Every run starts at the first item; the handler comes after, so creation deals nothing.
tk::RadioGroup* Group(tk::Form& form, RangePanel& range, const ControlDesign& design,
                      std::vector<std::string> items, void (RangePanel::*handler)(tk::Object*)) {
  auto* rg = BuildRadioGroup(form, range.PnlOfSet, design, items, 0);
  rg->OnClick = On(range, handler);
  return rg;
}

tk::Font GroupFont(const char* face) { return tk::MakeFont(face, 15, true, false, tk::clWhite); }

}  // namespace

void RangePanel::Create() {
  PnlOfSet = Build<tk::Panel>(
      form_, board_.PanelMain,
      {384, 114, 197, 297, {}, "　", 0x708169, On(*this, &RangePanel::PnlOfSetClick)});
  RGOfSet = Group(form_, *this,
                  {24, 12, 141, 141, GroupFont("ＤＦ祥南行書体W5"), Tr("Range", "範囲選択")},
                  {"　" + Tr("Range", "全　部"), "　" + Tr("Range", "１～４０"),
                   Tr("Range", "２０～６０"), Tr("Range", "４０～８０"), Tr("Range", "６０～１００")},
                  &RangePanel::RGOfSetClick);
  RGSquiz = Group(form_, *this,
                  {16, 172, 77, 85, GroupFont("ＤＦＰ行書体"), Tr("Range", "歌の表示")},
                  {Tr("Range", "乱数"), Tr("Range", "整列")}, &RangePanel::RGSquizClick);
  RGyomi = Group(form_, *this,
                 {96, 172, 77, 85, GroupFont("ＤＦＰ行書体"), Tr("Range", "詠む順番")},
                 {Tr("Range", "乱数"), Tr("Range", "整列")}, &RangePanel::RGyomiClick);
}

void RangePanel::N18Click(tk::Object*) { PnlOfSet->Show(); }

// A changed selection deals with it at once; the panel then closes.
void RangePanel::RGOfSetClick(tk::Object*) {
  newGame_.Begin();
  PnlOfSet->Hide();
}

void RangePanel::RGSquizClick(tk::Object*) {
  newGame_.Begin();
  PnlOfSet->Hide();
}

void RangePanel::RGyomiClick(tk::Object*) {
  newGame_.Begin();
  PnlOfSet->Hide();
}

void RangePanel::PnlOfSetClick(tk::Object*) { PnlOfSet->Hide(); }
