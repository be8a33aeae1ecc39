#pragma once
// The main window: it owns every control, the bitmaps and the game state. Handlers keep
// their given names; their definitions live in the folder of their subsystem.

#include <string>

#include "game/state.h"
#include "toolkit/canvas.h"
#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

using tk::Object;

class TZashiki : public tk::Form, public GameState {
 public:
  TZashiki();  // creating the window runs FormCreate
  ~TZashiki() override;

  // Start-up and exit (app/startup.cpp).
  void FormCreate(Object* Sender);
  void BtnExitClick(Object* Sender);
  void Exit2Click(Object* Sender);
  // The start folder followed by sub, each "\" turned into "/".
  std::string Dir(const std::string& sub) const;

  // Deal (game/deal_handlers.cpp).
  void SQZ();
  void SqzU();

  // New game and board (game/new_game.cpp, game/board_draw.cpp).
  void BtnHudaClick(Object* Sender);
  void DrawBoard();
  void ApplyLayout();

  // Reader display and gauge (game/reader.cpp).
  void Ques(int slot);
  void Life(int n);
  void ClearGauge();
  void ClearReader();

  // Reading timer (game/reading_timer.cpp).
  void TimerPTimer(Object* Sender);
  void BtnStartClick(Object* Sender);
  void BtnNextClick(Object* Sender);
  void SpeedButton1Click(Object* Sender);

  // Judging (game/judge.cpp).
  void IGMouseDown(Object* Sender, int X, int Y);
  void Atari(Object* Sender, char Player, int Col, int Row);
  void Hazure(char Player, int Col, int Row);
  void BtnAnsClick(Object* Sender);
  void PanelGClick(Object* Sender);
  // The answer labels: the verse on the card and the verse read, for the current reading.
  void ShowAnswer();

  // Wrong-touch log (game/ote_log.cpp).
  void Mada(int Col, int Row, int Kind);

  // Results (records/results_screen.cpp, records/record_file.cpp, records/csv_export.cpp).
  void SBtnResClick(Object* Sender);
  void PConResChange(Object* Sender);
  void BtnSaveClick(Object* Sender);
  void StaticTextRClick(Object* Sender);
  void SBtnGomiClick(Object* Sender);
  void BtnReturnClick(Object* Sender);
  void Order();
  void Disp();
  void ResLD();
  void ResSV();
  void SBtextClick(Object* Sender);

  // Sound hooks: the players come with the sound subsystem; until then these are silent
  // and only counted, so that tests can see where the game asks for a sound.
  void song1();
  void song2();
  void song3();
  void song4();
  void oto1(int slot);
  int SoundRequests[5] = {0, 0, 0, 0, 0};

  // Window layout.
  tk::MainMenu* MainMenu = nullptr;
  tk::MenuItem* N1 = nullptr;      // the file menu
  tk::MenuItem* Exit2 = nullptr;   // "終了"
  tk::Timer* TimerP = nullptr;
  tk::Timer* TimerBmp = nullptr;

  // Side panel.
  tk::Panel* PanelSub = nullptr;
  tk::Image* IU = nullptr;
  tk::Bevel* Bevel2 = nullptr;
  tk::StaticText* SText4 = nullptr;
  tk::Label* LabelN = nullptr;
  tk::SpeedButton* SBtext = nullptr;
  tk::Button* BtnStart = nullptr;
  tk::Button* BtnAns = nullptr;
  tk::SpeedButton* SBtnRes = nullptr;
  tk::Button* BtnPrn = nullptr;
  tk::Image* ImgS = nullptr;
  tk::Button* BtnHuda = nullptr;
  tk::Button* BtnExit = nullptr;

  // Board area.
  tk::Panel* PanelMain = nullptr;
  tk::Image* IG = nullptr;

  // Score strip.
  tk::Panel* PanelG = nullptr;
  tk::SpeedButton* SpeedButton1 = nullptr;
  tk::Image* IT = nullptr;
  tk::StaticText* StaticText2 = nullptr;
  tk::Label* LTime = nullptr;
  tk::Label* LblQues = nullptr;
  tk::Label* LblKaitou = nullptr;
  tk::Label* LabelF = nullptr;
  tk::Bevel* BevelB = nullptr;
  tk::StaticText* STextPB = nullptr;
  tk::Image* ImgGirl = nullptr;
  tk::Label* LblB = nullptr;
  tk::Label* LabelTB = nullptr;
  tk::StaticText* STextVS = nullptr;
  tk::Bevel* BevelG = nullptr;
  tk::StaticText* STextPA = nullptr;
  tk::Image* ImgBoy = nullptr;
  tk::Label* LblA = nullptr;
  tk::Label* LabelTA = nullptr;
  tk::StaticText* STextMVS = nullptr;
  tk::Bevel* BevelM = nullptr;
  tk::StaticText* STextOut = nullptr;
  tk::Label* LblC = nullptr;
  tk::Label* LabelTC = nullptr;

  // Range and order options (the menu that shows the panel comes later).
  tk::Panel* PnlOfSet = nullptr;
  tk::RadioGroup* RGOfSet = nullptr;
  tk::RadioGroup* RGSquiz = nullptr;
  tk::RadioGroup* RGyomi = nullptr;

  // Results screen.
  tk::Panel* PanelResult = nullptr;
  tk::SpeedButton* SBtnRPrn = nullptr;
  tk::StaticText* StaticTextR = nullptr;
  tk::Button* BtnReturn = nullptr;
  tk::PageControl* PConRes = nullptr;
  tk::TabSheet* TSheetEnt = nullptr;
  tk::StaticText* StaticTextName = nullptr;
  tk::Edit* EditN = nullptr;
  tk::Button* BtnSave = nullptr;
  tk::StaticText* StaticText21 = nullptr;
  tk::Label* LabelPoint = nullptr;
  tk::StaticText* StaticTextOder = nullptr;
  tk::Label* LabelOder = nullptr;
  tk::Label* LabelDay = nullptr;
  tk::SpeedButton* SBtnGomi = nullptr;
  tk::TabSheet* TSheetRec = nullptr;
  tk::Memo* MemoR = nullptr;
  tk::TabSheet* TSheetOte = nullptr;
  tk::Memo* MemoOte = nullptr;

  // Cursor sprites and the background tile.
  tk::Bitmap* Chara[11] = {};
  tk::Bitmap* BackBmp = nullptr;
  tk::Bitmap* SpareBmp = nullptr;
  tk::Bitmap* SpriteA = nullptr;  // the sprite of each player's current facing
  tk::Bitmap* SpriteB = nullptr;

 private:
  void CreateWindowLayout();   // app/main.cpp
  void CreateSidePanel();      // app/side_panel.cpp
  void CreateScoreStrip();     // app/score_strip.cpp
  void CreateRangePanel();     // app/range_panel.cpp
  void CreateResultsPanel();   // records/results_screen.cpp
  // Where this opening of the results screen merged the match; 0 until it has.
  int MergedPlace = 0;
};
