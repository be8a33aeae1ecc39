// Start-up and exit of the main window.
#include <filesystem>
#include <stdexcept>

#include "app/main.h"
#include "game/poems.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"
#include "toolkit/random.h"
#include "toolkit/translation.h"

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
      throw std::runtime_error(FillIn(
          Tr("Startup", "起動場所のフォルダが分かりません（%1）。データは「.」から探します。"),
          {error.message()}));
    StartDir = here.string();
  });
  tk::Randomize();
  FirstTick = true;
  range.PnlOfSet->Hide();
  options.Spare15 = 1;
  board.CellW = 80;
  board.CellH = 160;
  sprites.ColA = sprites.PrevColA = sprites.ColB = sprites.PrevColB = 4;
  sprites.RowA = sprites.PrevRowA = sprites.RowB = sprites.PrevRowB = 2;
  timers.TimerP->SetInterval(600);
  match.Reset();  // not playing, the first reading, every counter 0
  options.AnsIdx = 2;
  options.QuesIdx = 1;
  options.FontToggle = 0;
  options.LearnSign = -1;
  options.Keisiki = 1;
  options.Tsuyosa = 3;
  options.KanjiSign = 1;
  options.Taisen = 1;
  options.MusicSign = 1;
  match.ResetPace();
  options.ToriSign = -1;
  options.FontName = sj("ＤＦ行書体");
  options.FontSize = 12;
  options.GamenSize = 3;
  strip.LabelF->SetCaption(Strength(options.Tsuyosa).ShownName());
  Cpanel = Own<TCpanel>(*this, controlPanelParts);  // hidden until asked for
  options.NameA = sj("業平");
  options.NameB = sj("小町");
  sounds.Sound();
  // Without a settings file the key map would stay empty and no key would act until the
  // instructions panel is first closed: the key fields' defaults make it now.
  if (options.KeyMap.empty()) instructions.Keys();
  Step([this] { PLoad(); });
  sprites.CharaMax = 10;
  sprites.SpriteW = 20;
  sprites.SpriteH = 20;
  sprites.BackBmp = Own<tk::Bitmap>();
  sprites.SpareBmp = Own<tk::Bitmap>();
  for (int i = 0; i <= sprites.CharaMax; ++i) {
    sprites.Chara[i] = Own<tk::Bitmap>();
    sprites.Chara[i]->SetSize(sprites.SpriteW, sprites.SpriteH);
  }
  sprites.BackBmp->SetSize(sprites.SpriteW, sprites.SpriteH);
  sprites.SpareBmp->SetSize(sprites.SpriteW, sprites.SpriteH);
  Step([this] { sprites.Bmp2Load(); });
  Step([this] {
    if (options.Taisen == 1)
      registration.N19Click(this);
    else
      registration.N10Click(this);
  });
  strip.STextPA->SetCaption(options.NameA);
  strip.STextPB->SetCaption(options.NameB);
  Step([this] {
    strip.ImgBoy->Assign(*sprites.Chara[1]);
    strip.ImgBoy->Show();
  });
  for (int n = 1; n <= kPoems; ++n) {
    Uta[n][1] = UtaInit(n, 1);
    Uta[n][2] = UtaInit(n, 2);
  }
  match.Undeal();
  for (tk::Label* label :
       {strip.LblA, strip.LblB, strip.LblC, strip.LabelTA, strip.LabelTB, strip.LabelTC})
    label->SetCaption(kZeroCaption);
  side.LabelN->SetCaption("  1");
  Step([this] { OpenStudyRecord(*this); });
  Step([this] { LoadVoiceChoices(*this); });
  Step([this] { romaji.LoadChoice(); });
  board.SQZ();
}

void TZashiki::BtnExitClick(Object*) {
  sounds.song1();
  // A failed save is told, and the player chooses: end without the settings, or stay.
  try {
    PSave();
  } catch (const std::exception& e) {
    if (!tk::Confirm(sj(FillIn(Tr("Startup", "設定を保存できませんでした。%1\n\n"
                                             "設定を保存せずに終了しますか？"),
                               {e.what()})),
                     sj(Tr("Startup", "終了"))))
      return;
  }
  // No key reaches the cursors once their sprites are let go of.
  OnKeyPress = nullptr;
  IsPlayerKey = nullptr;
  // Releasing the sprites and closing the window; the form frees what it owns.
  for (tk::Bitmap*& b : sprites.Chara) b = nullptr;
  sprites.BackBmp = nullptr;
  sounds.CloseAll();
  StartDir.clear();
  StartDir.shrink_to_fit();
  Close();
}

void TZashiki::Exit2Click(Object* Sender) { BtnExitClick(Sender); }
