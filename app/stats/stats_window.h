#pragma once
// The statistics window "成績表": for a player chosen from the names in the study record,
// the hundred poems (weakest first until a header is clicked) and the progress over the
// matches. A window of its own beside the game, like the control panel.

#include <memory>

#include "app/stats/poem_view.h"
#include "toolkit/controls.h"
#include "toolkit/drop_down.h"
#include "toolkit/form.h"
#include "toolkit/progress_chart.h"
#include "toolkit/sortable_table.h"

class TZashiki;

class TStatsWindow : public tk::Form {
 public:
  explicit TStatsWindow(TZashiki& owner);
  ~TStatsWindow() override;

  tk::Label* PlayerLabel = nullptr;     // "名前"
  tk::DropDown* PlayerBox = nullptr;    // the names in the record
  tk::Label* SummaryLabel = nullptr;    // how many matches and readings
  tk::SortableTable* PoemTable = nullptr;
  tk::ProgressChart* Chart = nullptr;
  std::unique_ptr<PoemView> ChosenPoem;  // the poem chosen in the table, whole

  // Reads the names again and shows player A (甲) when recorded, else the first name.
  void Refresh();
  void PlayerBoxChange(tk::Object* Sender);
  void PoemTableChoose(tk::Object* Sender);

 private:
  void ShowPlayer(const Text& name);
  TZashiki& Zashiki;
};
