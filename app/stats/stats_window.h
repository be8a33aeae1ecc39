#pragma once
// The statistics window "成績表": for a player chosen from the names in the study record and
// the matches the filters choose, the hundred poems (the most due for review first until a
// header is clicked), the progress day by day and the pairs most often confused. A window
// of its own beside the game, like the control panel.

#include <memory>

#include "game/poem_table.h"
#include "app/stats/poem_view.h"
#include "app/stats/filters.h"
#include "toolkit/controls.h"
#include "toolkit/drop_down.h"
#include "toolkit/form.h"
#include "toolkit/history_chart.h"
#include "toolkit/sortable_table.h"

struct GameOptions;
class MenuBar;
class StudyParts;

class TStatsWindow : public tk::Form {
 public:
  // Owned by the game's window `owner`, in front of which its F1 brings the instructions;
  // it reads the study record, opens at player A (甲), shows the verses of the poem table
  // and its keys choose the game's menu items.
  TStatsWindow(tk::Form& owner, const StudyParts& study, const GameOptions& options,
               const ::PoemTable& uta, MenuBar& menus);
  ~TStatsWindow() override;

  tk::Label* PlayerLabel = nullptr;     // "名前"
  tk::DropDown* PlayerBox = nullptr;    // the names in the record
  tk::Label* SummaryLabel = nullptr;    // how many matches and readings
  tk::SortableTable* PoemTable = nullptr;
  std::unique_ptr<PoemView> ChosenPoem;  // the poem chosen in the table, whole
  tk::HistoryChart* Chart = nullptr;
  StatsFilters Filters;
  tk::Label* PairsLabel = nullptr;       // "取り違えた歌"
  tk::SortableTable* PairsTable = nullptr;
  tk::Button* CloseButton = nullptr;     // "閉じる"

  // Reads the names again and shows player A (甲) when recorded, else the first name.
  void Refresh();
  void PlayerBoxChange(tk::Object* Sender);
  void PoemTableChoose(tk::Object* Sender);
  // Lays the window's parts out for its client size: app/stats/stats_layout.h.
  void Arrange();

 private:
  void ShowPlayer(const Text& name);
  Text ChartSummary;  // what a screen reader is told of the chart
  const StudyParts& study_;
  const GameOptions& options_;
  const ::PoemTable& uta_;
};
