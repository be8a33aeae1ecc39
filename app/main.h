#pragma once
// The main window. It holds the options, the match and the results, and its panels as
// members; each panel owns its controls under their given names and its own handlers, and
// is given here, in the member list, the other panels and the state it uses. A panel may
// be given a member declared after it: none uses another while it is being made. What the
// window itself handles is start-up, exit and the settings file.

#include <string>

#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/common/dir.h"
#include "app/common/poem_table.h"
#include "app/instructions/instructions_panel.h"
#include "app/language/language_menu.h"
#include "app/match/match_screen.h"
#include "app/match/score_strip.h"
#include "app/match/timers.h"
#include "app/options/card_set_window.h"
#include "app/options/control_panel.h"
#include "app/options/menu_bar.h"
#include "app/options/range_panel.h"
#include "app/players/registration_panel.h"
#include "app/players/sprites.h"
#include "app/results/results_panel.h"
#include "app/sound/sound.h"
#include "app/stats/study.h"
#include "app/voice/voice_parts.h"
#include "game/array.h"
#include "game/match.h"
#include "game/options.h"
#include "game/seiseki.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

using tk::Object;

class TZashiki : public tk::Form {
 public:
  TZashiki();  // creating the window runs FormCreate (app/main.cpp)
  ~TZashiki() override;

  // The program-wide state: what the player chose, the match and the stored results.
  GameOptions options;
  // The study record and its menu items: made before the match, which tells the record
  // what happens, so that it is ended after the match.
  StudyParts study{{.window = *this,
                     .folder = StartFolder(StartDir),
                     .match = match,
                     .options = options,
                     .uta = Uta,
                     .menus = menus,
                     .side = side,
                     .voice = voice,
                     .language = language,
                     .makeCardSetWindow = [this] { return Own<TCardSetWindow>(*this); }}};
  MatchScreen matchScreen{*this};
  Match match{options, matchScreen, SteadyMilliseconds};
  Results results;

  // The poem table: Uta[n][1] the upper verse of poem n, Uta[n][2] the lower.
  PoemVerses Uta;
  // The reading timer's first tick deals the first game; its period is the match's.
  bool FirstTick = true;
  // The start folder, as the file system names it (UTF-8), of any length.
  std::string StartDir;
  int DirSize = 144;

  // The panels, in the order the window creates them.
  MenuBar menus{*this};
  SidePanel side{*this};
  BoardArea board{*this};
  ScoreStrip strip{*this};
  ResultsScreen resultsScreen{sounds, timers, match, options, results, side,
                              StartFolder(StartDir), Uta};
  InstructionsPanel instructions{options, sprites};
  RegistrationPanel registration{*this};
  RangePanel range{*this};
  MatchTimers timers{*this};
  SoundPlayers sounds{*this};
  VoiceParts voice{*this, study, match, options, side, StartFolder(StartDir)};
  CursorSprites sprites{*this};
  LanguageMenu language{study};
  TCpanel* Cpanel = nullptr;  // the only control panel of the run, a window of its own

  // Start-up and exit: app/startup/startup.cpp.
  void FormCreate(Object* Sender);
  void BtnExitClick(Object* Sender);
  void Exit2Click(Object* Sender);

  // The start folder followed by sub, each "\" turned into "/".
  std::string Dir(const std::string& sub) const { return StartFolder(StartDir).Dir(sub); }

  // Settings file: app/settings/settings_file.cpp.
  void PLoad();
  void PSave();
};
