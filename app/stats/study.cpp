// The study record: opening it, its two menu items and the weights of the weak-poem deal.
#include "app/stats/study.h"

#include <algorithm>

#include "app/common/build.h"
#include "app/main.h"
#include "app/stats/stats_window.h"
#include "game/weak_poems.h"
#include "toolkit/dialogs.h"
#include "toolkit/idle_error.h"

void OpenStudyRecord(TZashiki& z) {
  // Trouble found while opening is told at once, as start-up's other errors are; trouble
  // met later comes from inside a match handler, and is told once that handler is done.
  auto tell = [&z](const std::string& message) {
    if (z.Study)
      tk::ShowErrorWhenIdle(message);
    else
      tk::ShowError(message);
  };
  z.Study = std::make_unique<StudyRecord>(z.Dir(kStudyRecordFile), tell);
  z.match.SetListener(*z.Study);
  z.WeakPractice = z.Study->WeakPractice();
  if (z.WeakPracticeItem != nullptr) z.WeakPracticeItem->SetChecked(z.WeakPractice);
  z.KimarijiPractice = z.Study->KimarijiPractice();
  if (z.KimarijiPracticeItem != nullptr) z.KimarijiPracticeItem->SetChecked(z.KimarijiPractice);
}

void CreateStudyMenuItems(TZashiki& z) {
  auto add = [&z](tk::MenuItem* menu, const char* caption, tk::Notify click) {
    menu->AddSeparator();
    auto* item = z.Own<tk::MenuItem>(z.MainMenu, menu, sj(caption));
    item->OnClick = std::move(click);
    return item;
  };
  z.WeakPracticeItem =
      add(z.N2, "苦手な歌を多く出題ＯＮ／ＯＦＦ", On(z, &TZashiki::WeakPracticeItemClick));
  z.WeakPracticeItem->SetChecked(z.WeakPractice);
  // The two practices stand together after the one separator.
  z.KimarijiPracticeItem = z.Own<tk::MenuItem>(z.MainMenu, z.N2, sj("決まり字練習ＯＮ／ＯＦＦ"));
  z.KimarijiPracticeItem->OnClick = On(z, &TZashiki::KimarijiPracticeItemClick);
  z.KimarijiPracticeItem->SetChecked(z.KimarijiPractice);
  z.StatsItem = add(z.N14, "成績表", On(z, &TZashiki::StatsItemClick));
}

int PracticeOf(const TZashiki& z) {
  // The kimariji practice may deal weak poems more often too; it is the practice recorded.
  if (z.KimarijiPractice) return kKimarijiPractice;
  return z.WeakPractice ? kWeakPoemPractice : 0;
}

MatchSetup SetupOf(const TZashiki& z) { return z.match.Setup(); }

void RefreshShownStats(TZashiki& z) {
  if (z.StatsWindow != nullptr && z.StatsWindow->Visible()) z.StatsWindow->Refresh();
}

ReviewPlan WeakPoemPlan(TZashiki& z) {
  if (!z.Study) return PlanReviews(PoemMemories(), 0);
  return PlanReviews(z.Study->MemoriesOf(z.NameA), z.Study->Today());
}

// The next deal draws weak poems more often; the switch is kept in the record.
void TZashiki::WeakPracticeItemClick(Object*) {
  WeakPractice = !WeakPractice;
  if (Study) Study->SetWeakPractice(WeakPractice);
  WeakPracticeItem->SetChecked(WeakPractice);
}

// The reading and the computer change with the switch, so a new game begins, as with a
// quiz form; the switch is kept in the record.
void TZashiki::KimarijiPracticeItemClick(Object* Sender) {
  KimarijiPractice = !KimarijiPractice;
  if (Study) Study->SetKimarijiPractice(KimarijiPractice);
  KimarijiPracticeItem->SetChecked(KimarijiPractice);
  match.SetPractice(PracticeOf(*this));
  BtnHudaClick(Sender);
}

void TZashiki::StatsItemClick(Object*) {
  if (StatsWindow == nullptr) StatsWindow = Own<TStatsWindow>(*this);
  StatsWindow->Refresh();
  StatsWindow->Show();
}
