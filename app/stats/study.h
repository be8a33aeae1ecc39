#pragma once
// The study record as the main window uses it: opened at start-up, told of every reading,
// take and wrong touch, read back by the statistics window and the weak-poem deal.

#include <memory>
#include <string>
#include <vector>

#include "game/array.h"
#include "game/card_sets.h"
#include "game/match_listener.h"
#include "records/study_record.h"

class TZashiki;
class TStatsWindow;
class TCardSetWindow;
namespace tk {
class MenuItem;
class Object;
}

class StudyParts {
 public:
  explicit StudyParts(TZashiki& window) : z(window) {}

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

  // The record's parts the deal and the card set window use, for the panels that hold no
  // window: app/stats/study_plan.cpp and app/stats/study.cpp.
  ReviewPlan WeakPoemPlan();
  void KeepCardSet();
  std::vector<int> TodaysMisses();
  void RefreshShownStats();

 private:
  TZashiki& z;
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

// Opens the record and reads the weak-poem switch; trouble is shown once in an error box.
void OpenStudyRecord(TZashiki& z);
// The items, each after a separator at the end of its menu.
void CreateStudyMenuItems(TZashiki& z);
// The practice the next match plays: kimariji, weak-poem or none.
int PracticeOf(const TZashiki& z);
// A statistics window left open shows the match just ended.
void RefreshShownStats(TZashiki& z);
// The card set and the 空札 kept in the record, and keeping a new choice of them there.
CardSetChoice KeptCardSet(TZashiki& z);
int KeptDeadCards(TZashiki& z);
void KeepCardSet(TZashiki& z);
// The poems player A (甲) missed today, for the deal of today's misses.
std::vector<int> TodaysMisses(TZashiki& z);
// The review order of the poems for player A (甲), the mouse and first keyboard player,
// drawn afresh for each deal.
ReviewPlan WeakPoemPlan(TZashiki& z);
