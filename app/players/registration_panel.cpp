// Player registration: the opponent mode and the two players' names.
#include "app/players/registration_panel.h"

#include "app/common/build.h"
#include "app/main.h"
#include "app/options/control_panel.h"

using tk::MakeFont;

namespace {

const char* const kBuiltInNames[] = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

tk::ComboBox* BuildNameBox(TZashiki& z, int x, int y) {
  auto* box = Build<tk::ComboBox>(z, z.PanelEnt, {x, y, 153, 23, MakeFont("ＤＦ教科書体W4", 15)});
  for (const char* name : kBuiltInNames) box->AddItem(sj(name));
  box->SetDropDownCount(10);
  box->SetItemHeight(15);
  box->SetText(" ");
  return box;
}

void EraseEqual(tk::ComboBox* box) {
  Text name = box->GetText();
  for (int i = box->Count() - 1; i >= 0; --i)
    if (box->Item(i) == name) box->DeleteItem(i);
}

}  // namespace

void CreateRegistrationPanel(TZashiki& z) {
  z.PanelEnt = Build<tk::Panel>(z, z.PanelMain, {184, 142, 253, 269, {}, "　", 0x629D71});
  z.PanelEnt->Hide();
  tk::Panel* p = z.PanelEnt;
  const tk::Font title = MakeFont("ＤＦ行書体", 29, false, false, tk::clWhite);
  const tk::Font button = MakeFont("ＤＦ祥南行書体W5", 15);

  z.Bevel1 = Build<tk::Bevel>(z, p, {16, 60, 233, 161});
  z.STextEnt = Build<tk::StaticText>(z, p, {40, 20, 178, 33, title, "対戦者の登録"});
  z.STextA = Build<tk::StaticText>(z, p, {32, 72, 33, 33, title, "南"});
  z.CBoxA = BuildNameBox(z, 76, 72);
  z.BtnEntA = Build<tk::Button>(z, p, {80, 108, 53, 18, button, "追加", {}, On(z, &TZashiki::BtnEntAClick)});
  z.BtnEraseA = Build<tk::Button>(
      z, p, {184, 108, 37, 18, button, "消去", {}, On(z, &TZashiki::BtnEraseAClick)});
  z.STextB = Build<tk::StaticText>(z, p, {32, 156, 33, 33, title, "北"});
  z.CBoxB = BuildNameBox(z, 76, 152);
  z.BtnEntB = Build<tk::Button>(z, p, {80, 188, 53, 18, button, "追加", {}, On(z, &TZashiki::BtnEntBClick)});
  z.BtnEraseB = Build<tk::Button>(
      z, p, {188, 188, 41, 18, button, "消去", {}, On(z, &TZashiki::BtnEraseBClick)});
  z.BBtnOK = Build<tk::OkButton>(z, p, {164, 228, 75, 33, button, nullptr, {}, On(z, &TZashiki::BBtnOKClick)});
}

void TZashiki::N19Click(Object*) {
  PanelEnt->Show();
  CBoxA->SetText(NameA);
  CBoxB->SetText(NameB);
  Taisen = 1;
  Move(Chara[1], Chara[5]);
  ShowPlayerB(*this, true);
  ImgBoy->Assign(*Chara[1]);
  ImgGirl->Assign(*Chara[5]);
}

void TZashiki::N10Click(Object*) {
  Cpanel->Show();  // where the computer's strength is chosen
  Taisen = 0;
  ShowPlayerB(*this, false);
}

void TZashiki::BBtnOKClick(Object*) {
  PanelEnt->Hide();
  NameA = CBoxA->GetText();
  NameB = CBoxB->GetText();
  STextPA->SetCaption(NameA);
  STextPB->SetCaption(NameB);
}

void TZashiki::BtnEntAClick(Object*) {
  Text name = CBoxA->GetText();
  CBoxA->AddItem(name);
  CBoxB->AddItem(name);
}

void TZashiki::BtnEntBClick(Object*) {
  Text name = CBoxB->GetText();
  CBoxB->AddItem(name);
  CBoxA->AddItem(name);
}

void TZashiki::BtnEraseAClick(Object*) { EraseEqual(CBoxA); }
void TZashiki::BtnEraseBClick(Object*) { EraseEqual(CBoxB); }

void ShowPlayerB(TZashiki& z, bool on) {
  ShowScoreStripPlayerB(z, on);
  z.STextB->SetVisible(on);
}
