// Player registration: the opponent mode and the two players' names.
#include "app/players/registration_panel.h"

#include "app/common/build.h"
#include "app/main.h"
#include "app/options/control_panel.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

using tk::MakeFont;

namespace {

const char* const kBuiltInNames[] = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

tk::ComboBox* BuildNameBox(TZashiki& z, int x, int y) {
  auto* box = Build<tk::ComboBox>(z, z.registration.PanelEnt,
                                  {x, y, 153, 23, MakeFont("ＤＦ教科書体W4", 15)});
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
  z.registration.PanelEnt =
      Build<tk::Panel>(z, z.board.PanelMain, {184, 142, 253, 269, {}, "　", 0x629D71});
  z.registration.PanelEnt->Hide();
  tk::Panel* p = z.registration.PanelEnt;
  const tk::Font title = MakeFont("ＤＦ行書体", 29, false, false, tk::clWhite);
  const tk::Font button = MakeFont("ＤＦ祥南行書体W5", 15);
  // "Erase" is wider than its given width: the English buttons grow into the room before
  // the frame's right edge.
  const int eraseWider = tk::LanguageInUse() == Language::English ? 12 : 0;

  z.registration.Bevel1 = Build<tk::Bevel>(z, p, {16, 60, 233, 161});
  z.registration.STextEnt =
      Build<tk::StaticText>(z, p, {40, 20, 178, 33, title, Tr("Registration", "対戦者の登録")});
  z.registration.STextA =
      Build<tk::StaticText>(z, p, {32, 72, 33, 33, title, Tr("Registration", "南")});
  z.registration.CBoxA = BuildNameBox(z, 76, 72);
  z.registration.BtnEntA =
      Build<tk::Button>(z, p,
                        {80,
                         108,
                         53,
                         18,
                         button,
                         Tr("Registration", "追加"),
                         {},
                         On(z.registration, &RegistrationPanel::BtnEntAClick)});
  z.registration.BtnEraseA =
      Build<tk::Button>(z, p,
                        {184,
                         108,
                         37 + eraseWider,
                         18,
                         button,
                         Tr("Registration", "消去"),
                         {},
                         On(z.registration, &RegistrationPanel::BtnEraseAClick)});
  z.registration.STextB =
      Build<tk::StaticText>(z, p, {32, 156, 33, 33, title, Tr("Registration", "北")});
  z.registration.CBoxB = BuildNameBox(z, 76, 152);
  z.registration.BtnEntB =
      Build<tk::Button>(z, p,
                        {80,
                         188,
                         53,
                         18,
                         button,
                         Tr("Registration", "追加"),
                         {},
                         On(z.registration, &RegistrationPanel::BtnEntBClick)});
  z.registration.BtnEraseB =
      Build<tk::Button>(z, p,
                        {188,
                         188,
                         41 + eraseWider,
                         18,
                         button,
                         Tr("Registration", "消去"),
                         {},
                         On(z.registration, &RegistrationPanel::BtnEraseBClick)});
  z.registration.BBtnOK = Build<tk::OkButton>(
      z, p,
      {164, 228, 75, 33, button, nullptr, {}, On(z.registration, &RegistrationPanel::BBtnOKClick)});
}

void RegistrationPanel::N19Click(Object*) {
  PanelEnt->Show();
  CBoxA->SetText(z.options.NameA);
  CBoxB->SetText(z.options.NameB);
  z.options.Taisen = 1;
  z.sprites.Move(z.sprites.Chara[1], z.sprites.Chara[5]);
  ShowPlayerB(z, true);
  z.strip.ImgBoy->Assign(*z.sprites.Chara[1]);
  z.strip.ImgGirl->Assign(*z.sprites.Chara[5]);
}

void RegistrationPanel::N10Click(Object*) {
  z.Cpanel->Show();  // where the computer's strength is chosen
  z.options.Taisen = 0;
  ShowPlayerB(z, false);
}

void RegistrationPanel::BBtnOKClick(Object*) {
  PanelEnt->Hide();
  z.options.NameA = CBoxA->GetText();
  z.options.NameB = CBoxB->GetText();
  z.strip.STextPA->SetCaption(z.options.NameA);
  z.strip.STextPB->SetCaption(z.options.NameB);
}

void RegistrationPanel::BtnEntAClick(Object*) {
  Text name = CBoxA->GetText();
  CBoxA->AddItem(name);
  CBoxB->AddItem(name);
}

void RegistrationPanel::BtnEntBClick(Object*) {
  Text name = CBoxB->GetText();
  CBoxB->AddItem(name);
  CBoxA->AddItem(name);
}

void RegistrationPanel::BtnEraseAClick(Object*) { EraseEqual(CBoxA); }
void RegistrationPanel::BtnEraseBClick(Object*) { EraseEqual(CBoxB); }

void ShowPlayerB(TZashiki& z, bool on) {
  ShowScoreStripPlayerB(z, on);
  z.registration.STextB->SetVisible(on);
}
