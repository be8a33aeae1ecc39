#pragma once
// The results screen laid over the board: name entry, ranking list, wrong-touch log.

#include <vector>

#include "app/common/dir.h"
#include "game/poem_table.h"
#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"

struct GameOptions;
class Match;
class MatchTimers;
class NewGame;
struct Results;
class SoundPlayers;
namespace tk {
class Form;
}

class ResultsScreen {
 public:
  // The chimes and the music; the reading timer, held while the screen is up; the match
  // ranked and its totals cleared; the names and strength it proposes; the stored results;
  // a new game on the way back; the record file and the poem CSV.
  ResultsScreen(SoundPlayers& sounds, MatchTimers& timers, Match& match,
                const GameOptions& options, Results& results, NewGame& newGame,
                StartFolder folder, const PoemTable& uta)
      : sounds_(sounds), timers_(timers), match_(match), options_(options), results_(results),
        newGame_(newGame), folder_(folder), uta_(uta) {}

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

  // The screen: app/results/results_screen.cpp.
  void SBtnResClick(tk::Object* Sender);
  void PConResChange(tk::Object* Sender);
  void BtnSaveClick(tk::Object* Sender);
  void StaticTextRClick(tk::Object* Sender);
  void SBtnGomiClick(tk::Object* Sender);
  void BtnReturnClick(tk::Object* Sender);
  void Order();
  void Disp();
  // The record file: app/results/record_file.cpp.
  void ResLD();
  void ResSV();
  void ResSVErased();  // after 全消去: the file's results are erased too, not merged back
  // The poem CSV export: app/results/csv_export.cpp.
  void SBtextClick(tk::Object* Sender);
  // Printing the wrong-touch log: app/printing/print_lists.cpp.
  void SBtnRPrnClick(tk::Object* Sender);

  // The wrong-touch log, for a new game and the match.
  void ClearWrongTouchLog() { MemoOte->Clear(); }
  void AddToWrongTouchLog(const std::vector<Text>& lines) { MemoOte->AddLines(lines); }
  // Whether the screen is up, for Esc, which closes the panel on top.
  bool Shown() const { return PanelResult->Visible(); }

 private:
  SoundPlayers& sounds_;
  MatchTimers& timers_;
  Match& match_;
  const GameOptions& options_;
  Results& results_;
  NewGame& newGame_;
  StartFolder folder_;
  const PoemTable& uta_;
};

// Creates the screen's controls, owned by the window `owner`, hidden over the board area
// `over`.
void CreateResultsPanel(ResultsScreen& screen, tk::Form& owner, tk::Control* over);
