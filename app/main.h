#pragma once
// The main window, and an index of its handlers. Each panel's controls are a plain struct
// in its subsystem's folder, inherited here as the game state is, so that handlers use the
// given names unqualified. Each block below names the file that defines its handlers.

#include <string>

#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/instructions/instructions_panel.h"
#include "app/match/match_screen.h"
#include "app/match/score_strip.h"
#include "app/match/timers.h"
#include "app/options/control_panel.h"
#include "app/options/menu_bar.h"
#include "app/options/range_panel.h"
#include "app/players/registration_panel.h"
#include "app/players/sprites.h"
#include "app/results/results_panel.h"
#include "app/sound/sound.h"
#include "app/stats/study.h"
#include "game/match.h"
#include "game/state.h"
#include "toolkit/form.h"

using tk::Object;

class TZashiki : public tk::Form,
                 public GameState,
                 public MenuControls,
                 public MatchTimers,
                 public SidePanelControls,
                 public BoardControls,
                 public ScoreStripControls,
                 public RangePanelControls,
                 public ResultsControls,
                 public SpriteBitmaps,
                 public RegistrationControls,
                 public InstructionsControls,
                 public SoundPlayers,
                 public OptionWindows,
                 public StudyParts {
 public:
  TZashiki();  // creating the window runs FormCreate (app/main.cpp)
  ~TZashiki() override;

  // The match and what it shows: the handlers below turn events into its calls.
  MatchScreen matchScreen{*this};
  Match match{*this, matchScreen, SteadyMilliseconds};

  // Start-up and exit: app/startup/startup.cpp.
  void FormCreate(Object* Sender);
  void BtnExitClick(Object* Sender);
  void Exit2Click(Object* Sender);

  // Shared procedures: app/common/dir.cpp.
  // The start folder followed by sub, each "\" turned into "/".
  std::string Dir(const std::string& sub) const;

  // Deal: app/board/deal_handlers.cpp.
  void SQZ();
  void SqzU();

  // New game: app/board/new_game.cpp.
  void BtnHudaClick(Object* Sender);

  // Reader display and gauge: app/board/reader.cpp.
  void Ques(int slot);
  void Life(int n);

  // Reading timer: app/match/reading_timer.cpp (the rules: game/match.cpp).
  void TimerPTimer(Object* Sender);
  void BtnStartClick(Object* Sender);
  void BtnNextClick(Object* Sender);
  void SpeedButton1Click(Object* Sender);

  // Judging: app/match/judge.cpp (the rules: game/match.cpp).
  void IGMouseDown(Object* Sender, int X, int Y);
  void Atari(Object* Sender, char Player, int Col, int Row);
  void Hazure(char Player, int Col, int Row);
  void BtnAnsClick(Object* Sender);
  void PanelGClick(Object* Sender);

  // Results screen: app/results/results_screen.cpp.
  void SBtnResClick(Object* Sender);
  void PConResChange(Object* Sender);
  void BtnSaveClick(Object* Sender);
  void StaticTextRClick(Object* Sender);
  void SBtnGomiClick(Object* Sender);
  void BtnReturnClick(Object* Sender);
  void Order();
  void Disp();

  // Record file: app/results/record_file.cpp.
  void ResLD();
  void ResSV();
  void ResSVErased();  // after 全消去: the file's results are erased too, not merged back

  // Poem CSV export: app/results/csv_export.cpp.
  void SBtextClick(Object* Sender);

  // Keyboard cursors: app/players/cursors.cpp.
  void FormKeyPress(Object* Sender, char& Key);
  void Move(tk::Bitmap* A, tk::Bitmap* B);
  void Hantei(Object* Sender, char Player);

  // Cursor sprites: app/players/sprite_files.cpp.
  void Bmp2Load();

  // Key map and key fields: app/players/key_map.cpp.
  void Keys();
  void KeysR();

  // Player registration: app/players/registration_panel.cpp.
  void N19Click(Object* Sender);
  void N10Click(Object* Sender);
  void BBtnOKClick(Object* Sender);
  void BtnEntAClick(Object* Sender);
  void BtnEntBClick(Object* Sender);
  void BtnEraseAClick(Object* Sender);
  void BtnEraseBClick(Object* Sender);

  // Instructions panel: app/instructions/instructions_panel.cpp.
  void N11Click(Object* Sender);
  void N15Click(Object* Sender);
  void PageKEYChange(Object* Sender);
  void SpeedButton3Click(Object* Sender);

  // Control panel: app/options/control_panel.cpp (its groups' handlers are TCpanel's).
  void N3Click(Object* Sender);

  // Quiz forms: app/options/quiz_forms.cpp.
  void N6Click(Object* Sender);
  void N7Click(Object* Sender);
  void N8Click(Object* Sender);
  void N9Click(Object* Sender);

  // Menu switches: app/options/switches.cpp.
  void N5Click(Object* Sender);
  void N13Click(Object* Sender);
  void N17Click(Object* Sender);

  // Range and order panel: app/options/range_panel.cpp.
  void N18Click(Object* Sender);
  void RGOfSetClick(Object* Sender);
  void RGSquizClick(Object* Sender);
  void RGyomiClick(Object* Sender);
  void PnlOfSetClick(Object* Sender);

  // Font: app/options/font_choice.cpp.
  void Font1Click(Object* Sender);

  // Illustration: app/options/illustration.cpp.
  void N12Click(Object* Sender);
  void ImgSClick(Object* Sender);

  // Settings file: app/settings/settings_file.cpp.
  void PLoad();
  void PSave();

  // Printing: app/printing/print_lists.cpp.
  void SBtnRPrnClick(Object* Sender);
  void SBtnKPrnClick(Object* Sender);

  // Sound and music: app/sound/sound.cpp.
  void Sound();
  void oto1(int k);
  void oto2(int k);
  void oto3(int k);
  void oto4();
  void song1();
  void song2();
  void song3();
  void song4();
  void N4Click(Object* Sender);
  void N24Click(Object* Sender);

  // Study record and statistics window: app/stats/study.cpp.
  void StatsItemClick(Object* Sender);
  void WeakPracticeItemClick(Object* Sender);
  void KimarijiPracticeItemClick(Object* Sender);
};
