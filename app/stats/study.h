#pragma once
// The study record as the main window uses it: opened at start-up, told of every reading,
// take and wrong touch, read back by the statistics window and the weak-poem deal.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/common/dir.h"
#include "game/array.h"
#include "game/card_sets.h"
#include "game/match_listener.h"
#include "game/poem_table.h"
#include "game/weak_poems.h"
#include "records/study_record.h"

struct GameOptions;
class LanguageMenu;
class Match;
class MenuBar;
class NewGame;
class TStatsWindow;
class TCardSetWindow;
class VoiceParts;
namespace tk {
class Form;
class MainMenu;
class MenuItem;
class Object;
}

class StudyParts {
 public:
  // What the study parts work with beside the record.
  struct Links {
    tk::Form& window;            // owns the statistics window
    StartFolder folder;          // holds the record's file
    Match& match;                // tells the record what happens, once it is open
    const GameOptions& options;  // player A's (甲) name: the weak poems, today's misses
    const PoemTable& uta;         // the statistics window's verses
    MenuBar& menus;              // the game's items, chosen by the statistics window's keys
    NewGame& newGame;            // a new game when the kimariji practice is switched
    VoiceParts& voice;           // the practice's reading mode
    LanguageMenu& language;      // shows the language the record keeps
    std::function<TCardSetWindow*()> makeCardSetWindow;  // 札の組, made when first asked for
  };
  explicit StudyParts(Links links) : links_(std::move(links)) {}

  std::unique_ptr<StudyRecord> Study;  // null until start-up has opened it
  TStatsWindow* StatsWindow = nullptr;  // made when first asked for
  tk::MenuItem* StatsItem = nullptr;         // "成績表", last in "対戦"
  tk::MenuItem* WeakPracticeItem = nullptr;  // "苦手な歌を多く出題ＯＮ／ＯＦＦ", in "形式"
  tk::MenuItem* CardSetItem = nullptr;  // "札の組…", between the two practices
  tk::MenuItem* KimarijiPracticeItem = nullptr;  // "決まり字練習ＯＮ／ＯＦＦ", last in "形式"
  TCardSetWindow* CardSetWindow = nullptr;  // made when first asked for
  bool WeakPractice = false;
  bool KimarijiPractice = false;
  CardSetChoice CardSet;  // what the deal takes its poems from, kept in the record
  int DeadCards = 0;      // 空札 the kimariji practice reads among the cards, 0..60
  bool FitToScreen = false;  // the control panel's 画面に合わせる, kept in the record

  // app/stats/study.cpp.
  void StatsItemClick(tk::Object* Sender);
  void WeakPracticeItemClick(tk::Object* Sender);
  void KimarijiPracticeItemClick(tk::Object* Sender);
  void CardSetItemClick(tk::Object* Sender);
  // Opens the record and reads the switches it keeps; trouble is shown once in an error box.
  void Open();
  // A statistics window left open shows the match just ended.
  void RefreshShownStats();

  // app/stats/study_plan.cpp.
  // The practice the next match plays: kimariji, weak-poem or none.
  int Practice() const;
  // The card set and the 空札 kept in the record, and keeping a new choice of them there.
  CardSetChoice KeptCardSet() const;
  int KeptDeadCards() const;
  void KeepCardSet();
  // The poems player A (甲) missed today, for the deal of today's misses.
  std::vector<int> TodaysMisses() const;
  // The review order of the poems for player A (甲), the mouse and first keyboard player,
  // drawn afresh for each deal.
  ReviewPlan WeakPoemPlan() const;

 private:
  Links links_;
};

// The record's file in the start folder.
inline constexpr const char* kStudyRecordFile = "\\Data\\学習記録.db";

// The record's file in the start folder `startDir`, as the file system names it.
inline std::string StudyRecordIn(const std::string& startDir) {
  std::string path = startDir + kStudyRecordFile;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The items, each after a separator at the end of its menu: `form` ("形式") and `match`
// ("対戦"), owned by the window `owner`.
void CreateStudyMenuItems(StudyParts& s, tk::Form& owner, tk::MainMenu* mainMenu,
                          tk::MenuItem* form, tk::MenuItem* match);
