// The study record: opening it, its two menu items and the weights of the weak-poem deal.
#include "app/stats/study.h"

#include <algorithm>
#include <string>

#include "app/common/build.h"
#include "app/language/language_menu.h"
#include "app/match/new_game.h"
#include "app/options/card_set_window.h"
#include "app/stats/stats_window.h"
#include "app/voice/voice_parts.h"
#include "game/match.h"
#include "game/weak_poems.h"
#include "toolkit/menu.h"
#include "toolkit/translation.h"
#include "toolkit/dialogs.h"
#include "toolkit/idle_error.h"

void StudyParts::Open() {
  // Trouble found while opening is told at once, as start-up's other errors are; trouble
  // met later comes from inside a match handler, and is told once that handler is done.
  auto tell = [this](const std::string& message) {
    if (Study)
      tk::ShowErrorWhenIdle(message);
    else
      tk::ShowError(message);
  };
  Study = std::make_unique<StudyRecord>(links_.folder.Dir(kStudyRecordFile), tell);
  links_.match.SetListener(*Study);
  WeakPractice = Study->WeakPractice();
  if (WeakPracticeItem != nullptr) WeakPracticeItem->SetChecked(WeakPractice);
  FitToScreen = Study->FitToScreen();
  KimarijiPractice = Study->KimarijiPractice();
  if (KimarijiPracticeItem != nullptr) KimarijiPracticeItem->SetChecked(KimarijiPractice);
  CardSet = KeptCardSet();
  DeadCards = KeptDeadCards();
  links_.language.ShowChoice(Study->LanguageChoice());
}

void CreateStudyMenuItems(StudyParts& s, tk::Form& owner, tk::MainMenu* mainMenu,
                          tk::MenuItem* form, tk::MenuItem* match) {
  auto add = [&](tk::MenuItem* menu, const std::string& caption, tk::Notify click) {
    menu->AddSeparator();
    auto* item = owner.Own<tk::MenuItem>(mainMenu, menu, sj(caption));
    item->OnClick = std::move(click);
    return item;
  };
  s.WeakPracticeItem = add(form, Tr("Menus", "苦手な歌を多く出題ＯＮ／ＯＦＦ"),
                           On(s, &StudyParts::WeakPracticeItemClick));
  s.WeakPracticeItem->SetChecked(s.WeakPractice);
  // The two practices stand together after the one separator, the card sets between them.
  s.CardSetItem = owner.Own<tk::MenuItem>(mainMenu, form, sj(Tr("Menus", "札の組…")));
  s.CardSetItem->OnClick = On(s, &StudyParts::CardSetItemClick);
  s.KimarijiPracticeItem =
      owner.Own<tk::MenuItem>(mainMenu, form, sj(Tr("Menus", "決まり字練習ＯＮ／ＯＦＦ")));
  s.KimarijiPracticeItem->OnClick = On(s, &StudyParts::KimarijiPracticeItemClick);
  s.KimarijiPracticeItem->SetChecked(s.KimarijiPractice);
  s.StatsItem = add(match, Tr("Menus", "成績表"), On(s, &StudyParts::StatsItemClick));
}

void StudyParts::RefreshShownStats() {
  if (StatsWindow != nullptr && StatsWindow->Visible()) StatsWindow->Refresh();
}

// The next deal draws weak poems more often; the switch is kept in the record.
void StudyParts::WeakPracticeItemClick(tk::Object*) {
  WeakPractice = !WeakPractice;
  if (Study) Study->SetWeakPractice(WeakPractice);
  WeakPracticeItem->SetChecked(WeakPractice);
}

// The reading and the computer change with the switch, so a new game begins, as with a
// quiz form; the switch is kept in the record.
void StudyParts::KimarijiPracticeItemClick(tk::Object*) {
  KimarijiPractice = !KimarijiPractice;
  if (Study) Study->SetKimarijiPractice(KimarijiPractice);
  KimarijiPracticeItem->SetChecked(KimarijiPractice);
  links_.voice.ChoosePractice();
  links_.newGame.Begin();
}

void StudyParts::CardSetItemClick(tk::Object*) {
  if (CardSetWindow == nullptr) CardSetWindow = links_.makeCardSetWindow();
  CardSetWindow->Refresh();
  CardSetWindow->Show();
}

void StudyParts::StatsItemClick(tk::Object*) {
  if (StatsWindow == nullptr)
    StatsWindow = links_.window.Own<TStatsWindow>(links_.window, *this, links_.options,
                                                  links_.uta, links_.menus);
  StatsWindow->Refresh();
  StatsWindow->Show();
}
