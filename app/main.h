#pragma once
// The main window. It holds the options, the match and the results, and its panels as
// members; each panel owns its controls under their given names and its own handlers. The
// member list is where the panels are wired: each is given only the parts it uses (other
// panels, the match, the options), and changes another panel's controls only through that
// panel's methods. What the window itself handles is start-up, exit and the settings file.

#include <string>

#include "app/board/board_area.h"
#include "app/match/new_game.h"
#include "app/board/side_panel.h"
#include "app/common/dir.h"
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
#include "app/romaji/reader_romaji.h"
#include "app/sound/sound.h"
#include "app/stats/study.h"
#include "app/voice/voice_parts.h"
#include "game/array.h"
#include "game/match.h"
#include "game/options.h"
#include "game/poem_table.h"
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
                     .newGame = newGame,
                     .voice = voice,
                     .language = language,
                     .makeCardSetWindow =
                         [this] { return Own<TCardSetWindow>(*this, study, match, newGame); }}};
  MatchScreen matchScreen{{.side = side,
                           .board = board,
                           .strip = strip,
                           .results = resultsScreen,
                           .sounds = sounds,
                           .timers = timers,
                           .voice = voice,
                           .study = study,
                           .options = options,
                           .poems = Uta,
                           .match = match}};
  Match match{options, matchScreen, SteadyMilliseconds};
  Results results;

  // The poem table: Uta[n][1] the upper verse of poem n, Uta[n][2] the lower.
  PoemTable Uta;
  // The reading timer's first tick deals the first game; its period is the match's.
  bool FirstTick = true;
  // The start folder, as the file system names it (UTF-8), of any length.
  std::string StartDir;
  int DirSize = 144;

  // The panels, in the order the window creates them.
  MenuBar menus{{.form = *this,
                 .options = options,
                 .match = match,
                 .newGame = newGame,
                 .side = side,
                 .controlPanel = Cpanel,
                 .range = range,
                 .registration = registration,
                 .sounds = sounds,
                 .instructions = instructions,
                 .results = resultsScreen}};
  SidePanel side{{.form = *this,
                  .options = options,
                  .match = match,
                  .poems = Uta,
                  .board = board,
                  .sounds = sounds,
                  .hidesReader = [this] { return voice.HidesReader(); },
                  .showRomaji =
                      [this](const std::vector<std::string>& lines) { romaji.Show(lines); },
                  .voice = voice,
                  .newGame = newGame}};
  BoardArea board{*this, options, match, Uta, range, study};
  ScoreStrip strip{*this, board, match};
  ResultsScreen resultsScreen{sounds, timers, match, options, results, newGame,
                              StartFolder(StartDir), Uta};
  InstructionsPanel instructions{options, sprites};
  RegistrationPanel registration{*this, board, options, sprites, strip, Cpanel};
  RangePanel range{*this, board, newGame};
  MatchTimers timers{{.form = *this,
                       .options = options,
                       .match = match,
                       .sounds = sounds,
                       .voice = voice,
                       .registration = registration,
                       .newGame = newGame,
                       .firstTick = FirstTick}};
  SoundPlayers sounds{*this, options, StartFolder(StartDir)};
  VoiceParts voice{*this, study, match, options, side, StartFolder(StartDir)};
  CursorSprites sprites{options, match, board, StartFolder(StartDir)};
  LanguageMenu language{study};
  RomajiParts romaji{
      {.form = *this, .menus = menus, .side = side, .study = study, .options = options}};
  TCpanel* Cpanel = nullptr;  // the only control panel of the run, a window of its own
  // What start-up makes the control panel with; saving the settings is the window's own.
  TCpanel::Parts controlPanelParts{.options = options,
                                   .match = match,
                                   .study = study,
                                   .menus = menus,
                                   .newGame = newGame,
                                   .saveSettings = [this] { PSave(); }};
  // The one home of a new game, over the panels it resets.
  NewGame newGame{{.form = *this,
                   .options = options,
                   .match = match,
                   .board = board,
                   .side = side,
                   .strip = strip,
                   .results = resultsScreen,
                   .instructions = instructions,
                   .romaji = romaji,
                   .controlPanel = Cpanel}};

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
