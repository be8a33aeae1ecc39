// Player registration: the opponent mode and the two players' names.
#include "app/players/registration_panel.h"

#include "app/common/build.h"
#include "app/board/board_area.h"
#include "app/match/score_strip.h"
#include "app/options/control_panel.h"
#include "app/players/sprites.h"
#include "game/options.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

using tk::MakeFont;

namespace {

// Builds the panel where two players give their names, and switches between two players and the
// computer as opponent. Create must run first, since the handlers use the controls it makes.
// N19Click fills the name boxes from the options and shows the panel; BBtnOKClick copies the boxes
// back to the options and the score strip. The add and erase buttons change the lists in the
// boxes, not the options.
const char* const kBuiltInNames[] = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

void EraseEqual(tk::ComboBox* box) {
  Text name = box->GetText();
  // Counts down because a deletion shifts the later items. With equal names at 6 and 7, counting
  // up would delete 6, move the other copy into its place and go on to 7, leaving that copy in the
  // list.
  for (int i = box->Count() - 1; i >= 0; --i)
    if (box->Item(i) == name) box->DeleteItem(i);
}

}  // namespace

tk::ComboBox* RegistrationPanel::BuildNameBox(int x, int y) {
  auto* box = Build<tk::ComboBox>(form_, PanelEnt, {x, y, 153, 23, MakeFont("ＤＦ教科書体W4", 15)});
  for (const char* name : kBuiltInNames) box->AddItem(sj(name));
  box->SetDropDownCount(10);
  box->SetItemHeight(15);
  box->SetText(" ");
  return box;
}

void RegistrationPanel::Create() {
  PanelEnt =
      Build<tk::Panel>(form_, board_.PanelMain, {184, 142, 253, 269, {}, "　", 0x629D71});
  PanelEnt->Hide();
  tk::Panel* p = PanelEnt;
  const tk::Font title = MakeFont("ＤＦ行書体", 29, false, false, tk::clWhite);
  const tk::Font button = MakeFont("ＤＦ祥南行書体W5", 15);
  // "Erase" is wider than its given width: the English buttons grow into the room before
  // the frame's right edge.
  const int eraseWider = tk::LanguageInUse() == Language::English ? 12 : 0;

  Bevel1 = Build<tk::Bevel>(form_, p, {16, 60, 233, 161});
  STextEnt =
      Build<tk::StaticText>(form_, p, {40, 20, 178, 33, title, Tr("Registration", "対戦者の登録")});
  STextA =
      Build<tk::StaticText>(form_, p, {32, 72, 33, 33, title, Tr("Registration", "南")});
  CBoxA = BuildNameBox(76, 72);
  BtnEntA =
      Build<tk::Button>(form_, p,
                        {80,
                         108,
                         53,
                         18,
                         button,
                         Tr("Registration", "追加"),
                         {},
                         On(*this, &RegistrationPanel::BtnEntAClick)});
  BtnEraseA =
      Build<tk::Button>(form_, p,
                        {184,
                         108,
                         37 + eraseWider,
                         18,
                         button,
                         Tr("Registration", "消去"),
                         {},
                         On(*this, &RegistrationPanel::BtnEraseAClick)});
  STextB =
      Build<tk::StaticText>(form_, p, {32, 156, 33, 33, title, Tr("Registration", "北")});
  CBoxB = BuildNameBox(76, 152);
  BtnEntB =
      Build<tk::Button>(form_, p,
                        {80,
                         188,
                         53,
                         18,
                         button,
                         Tr("Registration", "追加"),
                         {},
                         On(*this, &RegistrationPanel::BtnEntBClick)});
  // The widest case still fits: 188 + 41 + 12 ends at 241, inside the frame's right edge at 16 +
  // 233 = 249.
  BtnEraseB =
      Build<tk::Button>(form_, p,
                        {188,
                         188,
                         41 + eraseWider,
                         18,
                         button,
                         Tr("Registration", "消去"),
                         {},
                         On(*this, &RegistrationPanel::BtnEraseBClick)});
  BBtnOK = Build<tk::OkButton>(
      form_, p,
      {164, 228, 75, 33, button, nullptr, {}, On(*this, &RegistrationPanel::BBtnOKClick)});
}

// The mode changes at the click, not at "OK", so Close leaves it at two players. Refilling the
// boxes drops text typed earlier but never confirmed.
void RegistrationPanel::N19Click(tk::Object*) {
  PanelEnt->Show();
  CBoxA->SetText(options_.NameA);
  CBoxB->SetText(options_.NameB);
  options_.Taisen = 1;
  sprites_.Move(sprites_.Chara[1], sprites_.Chara[5]);
  ShowPlayerB(true);
  strip_.ShowPlayerSprites(*sprites_.Chara[1], *sprites_.Chara[5]);
}

// controlPanel_ refers to the owner's pointer and is read at the click, so the control panel may
// be made after this object but must exist by now.
void RegistrationPanel::N10Click(tk::Object*) {
  controlPanel_->Show();  // where the computer's strength is chosen
  options_.Taisen = 0;
  ShowPlayerB(false);
}

// Takes whatever text the boxes hold, in their lists or not. Esc closes the panel through this
// method too, so it also accepts the names.
void RegistrationPanel::BBtnOKClick(tk::Object*) {
  PanelEnt->Hide();
  options_.NameA = CBoxA->GetText();
  options_.NameB = CBoxB->GetText();
  strip_.ShowPlayerNames(options_.NameA, options_.NameB);
}

// Adds the name to both lists, so either player can pick it. Repeated presses add repeated
// entries, which EraseEqual removes together.
void RegistrationPanel::BtnEntAClick(tk::Object*) {
  Text name = CBoxA->GetText();
  CBoxA->AddItem(name);
  CBoxB->AddItem(name);
}

void RegistrationPanel::BtnEntBClick(tk::Object*) {
  Text name = CBoxB->GetText();
  CBoxB->AddItem(name);
  CBoxA->AddItem(name);
}

// Each erases from its own box's list only; a name added to both stays in the other.
void RegistrationPanel::BtnEraseAClick(tk::Object*) { EraseEqual(CBoxA); }
void RegistrationPanel::BtnEraseBClick(tk::Object*) { EraseEqual(CBoxB); }

void RegistrationPanel::ShowPlayerB(bool on) {
  strip_.ShowPlayerB(on);
  STextB->SetVisible(on);
}

void RegistrationPanel::Close() { PanelEnt->Hide(); }
