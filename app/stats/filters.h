#pragma once
// The statistics window's filters: strength, quiz form, opponent, practice and period, each
// a drop-down whose first item takes every match.

#include "records/study_record.h"
#include "toolkit/controls.h"
#include "toolkit/drop_down.h"
#include "toolkit/form.h"

struct StatsFilters {
  tk::DropDown* StrengthBox = nullptr;  // "強さ"
  tk::DropDown* QuizFormBox = nullptr;  // "形式"
  tk::DropDown* OpponentBox = nullptr;  // "相手"
  tk::DropDown* PracticeBox = nullptr;  // "練習"
  tk::DropDown* PeriodBox = nullptr;    // "期間"

  StudyFilter Chosen() const;
};

// Builds the five in one row at `top`; a change of any calls `changed`.
void CreateStatsFilters(tk::Form& window, StatsFilters& f, int top, const tk::Font& labels,
                        const tk::Notify& changed);
