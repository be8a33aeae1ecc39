#include "app/main.h"

#include "toolkit/dialogs.h"
#include "toolkit/dispatch.h"

using tk::MakeFont;

TZashiki::TZashiki() {
  CreateWindowLayout();
  tk::Dispatch([this] { FormCreate(this); });
}

TZashiki::~TZashiki() { ReleaseOwned(); }

void TZashiki::CreateWindowLayout() {
  SetCaption(sj("鈴影百人一首　 Ver 2.2s"));
  SetFixedBorder();
  SetColor(0x003333);
  SetFont(MakeFont("ＭＳ Ｐゴシック", 12));
  SetKeyPreview(true);

  MainMenu = Own<tk::MainMenu>();
  N1 = Own<tk::MenuItem>(MainMenu, nullptr, sj("ファイル"));
  Exit2 = Own<tk::MenuItem>(MainMenu, N1, sj("終了"));
  Exit2->OnClick = [this](Object* s) { Exit2Click(s); };
  SetMenu(MainMenu);
  SetTopAligned(true);
  SetClientSize(994, 722);

  CreateSidePanel();

  PanelMain = Own<tk::Panel>(this);
  PanelMain->SetBounds(-14, -8, 833, 717);
  PanelMain->SetColor(0x004040);
  PanelMain->SetCaption(sj(" "));
  PanelMain->SetFont(MakeFont("ＭＳ 明朝", 15, true));

  IG = Own<tk::Image>(PanelMain);
  IG->SetBounds(16, 4, 640, 641);
  IG->OnMouseDown = [this](Object* s, int x, int y) { IGMouseDown(s, x, y); };

  CreateScoreStrip();
  CreateResultsPanel();
  CreateRangePanel();

  TimerP = Own<tk::Timer>();
  TimerP->OnTimer = [this](Object* s) { TimerPTimer(s); };
  TimerBmp = Own<tk::Timer>();
  TimerBmp->SetInterval(400);  // kept for its period; it has no action
}

void TZashiki::song1() { ++SoundRequests[1]; }
void TZashiki::song2() { ++SoundRequests[2]; }
void TZashiki::song3() { ++SoundRequests[3]; }
void TZashiki::song4() { ++SoundRequests[4]; }
void TZashiki::oto1(int) { ++SoundRequests[0]; }
