// Start-up and exit of the main window.
#include <filesystem>
#include <stdexcept>

#include "app/main.h"
#include "game/poems.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/random.h"

namespace {

// A step that fails shows its error and start-up goes on with the next one, so the tables
// are always filled and every value not yet read keeps its start-up value.
void Step(const std::function<void()>& step) { tk::Dispatch(step); }

const char* const kZeroCaption = " 0";

}  // namespace

void TZashiki::FormCreate(Object*) {
  // A working folder that has gone away is reported; the game then looks in ".".
  StartDir = ".";
  Step([this] {
    std::error_code error;
    auto here = std::filesystem::current_path(error);
    if (error)
      throw std::runtime_error("起動場所のフォルダが分かりません（" + error.message() +
                               "）。データは「.」から探します。");
    StartDir = here.string();
  });
  tk::Randomize();
  FirstTick = true;
  PnlOfSet->Hide();
  Spare15 = 1;
  CellW = 80;
  CellH = 160;
  ColA = PrevColA = ColB = PrevColB = 4;
  RowA = PrevRowA = RowB = PrevRowB = 2;
  TimerP->SetInterval(600);
  match.State() = MatchState();  // not playing, the first reading, every counter 0
  AnsIdx = 2;
  QuesIdx = 1;
  FontToggle = 0;
  LearnSign = -1;
  Keisiki = 1;
  Tsuyosa = 3;
  KanjiSign = 1;
  Taisen = 1;
  MusicSign = 1;
  Interval = Tsuyosa * 300;
  ToriSign = -1;
  FontName = sj("ＤＦ行書体");
  FontSize = 12;
  GamenSize = 3;
  LabelF->SetCaption(TsuyosaName(Tsuyosa));
  Cpanel = Own<TCpanel>(*this);  // hidden until asked for
  NameA = sj("業平");
  NameB = sj("小町");
  Sound();
  // Without a settings file the key map would stay empty and no key would act until the
  // instructions panel is first closed: the key fields' defaults make it now.
  if (KeyMap.empty()) Keys();
  Step([this] { PLoad(); });
  CharaMax = 10;
  SpriteW = 20;
  SpriteH = 20;
  BackBmp = Own<tk::Bitmap>();
  SpareBmp = Own<tk::Bitmap>();
  for (int i = 0; i <= CharaMax; ++i) {
    Chara[i] = Own<tk::Bitmap>();
    Chara[i]->SetSize(SpriteW, SpriteH);
  }
  BackBmp->SetSize(SpriteW, SpriteH);
  SpareBmp->SetSize(SpriteW, SpriteH);
  Step([this] { Bmp2Load(); });
  Step([this] {
    if (Taisen == 1)
      N19Click(this);
    else
      N10Click(this);
  });
  STextPA->SetCaption(NameA);
  STextPB->SetCaption(NameB);
  Step([this] {
    ImgBoy->Assign(*Chara[1]);
    ImgBoy->Show();
  });
  for (int n = 1; n <= kPoems; ++n) {
    Uta[n][1] = UtaInit(n, 1);
    Uta[n][2] = UtaInit(n, 2);
    match.State().HudaNo[n] = n;
    match.State().YomiNo[n] = n;
  }
  for (tk::Label* label : {LblA, LblB, LblC, LabelTA, LabelTB, LabelTC})
    label->SetCaption(kZeroCaption);
  LabelN->SetCaption("  1");
  Step([this] { OpenStudyRecord(*this); });
  SQZ();
}

void TZashiki::BtnExitClick(Object*) {
  song1();
  // A failed save is told, and the player chooses: end without the settings, or stay.
  try {
    PSave();
  } catch (const std::exception& e) {
    if (!tk::Confirm(sj(std::string("設定を保存できませんでした。") + e.what() +
                        "\n\n設定を保存せずに終了しますか？"),
                     sj("終了")))
      return;
  }
  // No key reaches the cursors once their sprites are let go of.
  OnKeyPress = nullptr;
  IsPlayerKey = nullptr;
  // Releasing the sprites and closing the window; the form frees what it owns.
  for (tk::Bitmap*& b : Chara) b = nullptr;
  BackBmp = nullptr;
  CloseSoundPlayers(*this);
  StartDir.clear();
  StartDir.shrink_to_fit();
  Close();
}

void TZashiki::Exit2Click(Object* Sender) { BtnExitClick(Sender); }
