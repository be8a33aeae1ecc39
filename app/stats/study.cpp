// The study record: opening it, its two menu items and the weights of the weak-poem deal.
#include "app/stats/study.h"

#include <algorithm>
#include <string>

#include "app/common/build.h"
#include "app/main.h"
#include "app/options/card_set_window.h"
#include "app/stats/stats_window.h"
#include "app/voice/practice_voice.h"
#include "game/weak_poems.h"
#include "toolkit/dialogs.h"
#include "toolkit/idle_error.h"
#include "toolkit/translation.h"

void OpenStudyRecord(TZashiki& z) {
  // Trouble found while opening is told at once, as start-up's other errors are; trouble
  // met later comes from inside a match handler, and is told once that handler is done.
  auto tell = [&z](const std::string& message) {
    if (z.study.Study)
      tk::ShowErrorWhenIdle(message);
    else
      tk::ShowError(message);
  };
  z.study.Study = std::make_unique<StudyRecord>(z.Dir(kStudyRecordFile), tell);
  z.match.SetListener(*z.study.Study);
  z.study.WeakPractice = z.study.Study->WeakPractice();
  if (z.study.WeakPracticeItem != nullptr)
    z.study.WeakPracticeItem->SetChecked(z.study.WeakPractice);
  z.study.FitToScreen = z.study.Study->FitToScreen();
  z.study.KimarijiPractice = z.study.Study->KimarijiPractice();
  if (z.study.KimarijiPracticeItem != nullptr)
    z.study.KimarijiPracticeItem->SetChecked(z.study.KimarijiPractice);
  z.study.CardSet = KeptCardSet(z);
  z.study.DeadCards = KeptDeadCards(z);
  if (z.language.JapaneseItem != nullptr) z.language.ShowChoice(z.study.Study->LanguageChoice());
}

void CreateStudyMenuItems(TZashiki& z) {
  auto add = [&z](tk::MenuItem* menu, const std::string& caption, tk::Notify click) {
    menu->AddSeparator();
    auto* item = z.Own<tk::MenuItem>(z.menus.MainMenu, menu, sj(caption));
    item->OnClick = std::move(click);
    return item;
  };
  z.study.WeakPracticeItem = add(z.menus.N2, Tr("Menus", "苦手な歌を多く出題ＯＮ／ＯＦＦ"),
                                 On(z.study, &StudyParts::WeakPracticeItemClick));
  z.study.WeakPracticeItem->SetChecked(z.study.WeakPractice);
  // The two practices stand together after the one separator, the card sets between them.
  z.study.CardSetItem = z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N2, sj(Tr("Menus", "札の組…")));
  z.study.CardSetItem->OnClick = On(z.study, &StudyParts::CardSetItemClick);
  z.study.KimarijiPracticeItem =
      z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N2, sj(Tr("Menus", "決まり字練習ＯＮ／ＯＦＦ")));
  z.study.KimarijiPracticeItem->OnClick = On(z.study, &StudyParts::KimarijiPracticeItemClick);
  z.study.KimarijiPracticeItem->SetChecked(z.study.KimarijiPractice);
  z.study.StatsItem = add(z.menus.N14, Tr("Menus", "成績表"), On(z.study, &StudyParts::StatsItemClick));
}


void RefreshShownStats(TZashiki& z) {
  if (z.study.StatsWindow != nullptr && z.study.StatsWindow->Visible())
    z.study.StatsWindow->Refresh();
}

// The next deal draws weak poems more often; the switch is kept in the record.
void StudyParts::WeakPracticeItemClick(Object*) {
  WeakPractice = !WeakPractice;
  if (Study) Study->SetWeakPractice(WeakPractice);
  WeakPracticeItem->SetChecked(WeakPractice);
}

// The reading and the computer change with the switch, so a new game begins, as with a
// quiz form; the switch is kept in the record.
void StudyParts::KimarijiPracticeItemClick(Object* Sender) {
  KimarijiPractice = !KimarijiPractice;
  if (Study) Study->SetKimarijiPractice(KimarijiPractice);
  KimarijiPracticeItem->SetChecked(KimarijiPractice);
  ChoosePractice(z);
  z.side.BtnHudaClick(Sender);
}

void StudyParts::CardSetItemClick(Object*) {
  if (CardSetWindow == nullptr) CardSetWindow = z.Own<TCardSetWindow>(z, *this, z.match, z.newGame);
  CardSetWindow->Refresh();
  CardSetWindow->Show();
}

void StudyParts::StatsItemClick(Object*) {
  if (StatsWindow == nullptr) StatsWindow = z.Own<TStatsWindow>(z);
  StatsWindow->Refresh();
  StatsWindow->Show();
}

void StudyParts::RefreshShownStats() { ::RefreshShownStats(z); }
