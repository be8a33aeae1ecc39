// The language menu and the language of the next start.
#include "app/language/language_menu.h"

#include "app/common/build.h"
#include "app/stats/study.h"
#include "records/study_record.h"
#include "toolkit/dialogs.h"
#include "toolkit/menu.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

void CreateLanguageMenu(LanguageMenu& m, tk::Form& owner, tk::MainMenu* mainMenu,
                        tk::MenuItem* help) {
  help->AddSeparator();
  // Named in both languages, so that a player who reads only one of them finds it.
  m.LanguageItem = owner.Own<tk::MenuItem>(mainMenu, help, sj("Language / 言語"));
  auto entry = [&](const std::string& caption, void (LanguageMenu::*click)(tk::Object*)) {
    auto* item = owner.Own<tk::MenuItem>(mainMenu, m.LanguageItem, sj(caption));
    item->OnClick = On(m, click);
    return item;
  };
  // Each language by its own name.
  m.JapaneseItem = entry("日本語", &LanguageMenu::JapaneseItemClick);
  m.EnglishItem = entry("English", &LanguageMenu::EnglishItemClick);
  m.DesktopItem =
      entry(Tr("Language", "デスクトップに合わせる"), &LanguageMenu::DesktopItemClick);
  m.ShowChoice(static_cast<int>(LanguageChoice::Desktop));
}

void LanguageMenu::ShowChoice(int choice) {
  if (JapaneseItem == nullptr) return;  // the record opened before the menu was made
  JapaneseItem->SetChecked(choice == static_cast<int>(LanguageChoice::Japanese));
  EnglishItem->SetChecked(choice == static_cast<int>(LanguageChoice::English));
  DesktopItem->SetChecked(choice != static_cast<int>(LanguageChoice::Japanese) &&
                          choice != static_cast<int>(LanguageChoice::English));
}

void LanguageMenu::JapaneseItemClick(tk::Object*) { Choose(LanguageChoice::Japanese); }
void LanguageMenu::EnglishItemClick(tk::Object*) { Choose(LanguageChoice::English); }
void LanguageMenu::DesktopItemClick(tk::Object*) { Choose(LanguageChoice::Desktop); }

// The choice is kept for the next start; what opens from now on speaks the new language at
// once, told so in it.
void LanguageMenu::Choose(LanguageChoice choice) {
  const int number = static_cast<int>(choice);
  if (study_.Study) study_.Study->SetLanguageChoice(number);
  ShowChoice(number);
  const Language language = LanguageFor(number, LocaleOfThisProcess());
  if (language == tk::LanguageInUse()) return;
  tk::UseLanguage(language);
  tk::ShowInformation(sj(Tr("Language", "画面の言語は、次に起動したときから変わります。")));
}

Language ChosenLanguage(StudyRecord& kept) {
  return LanguageFor(kept.LanguageChoice(), LocaleOfThisProcess());
}
