#pragma once
// ﾍﾙﾌﾟ → "Language / 言語": the interface in Japanese, in English or in the desktop's
// language, kept in the study record. The language is installed before the window is made,
// so the window shows a new choice whole from the next start; boxes and dialogs opened
// meanwhile already speak it.
#include "toolkit/language.h"

class StudyParts;
class StudyRecord;
namespace tk {
class Form;
class MainMenu;
class MenuItem;
class Object;
}  // namespace tk

class LanguageMenu {
 public:
  // The choice is kept in the study record.
  explicit LanguageMenu(StudyParts& study) : study_(study) {}

  tk::MenuItem* LanguageItem = nullptr;  // "Language / 言語", last in "ﾍﾙﾌﾟ"
  tk::MenuItem* JapaneseItem = nullptr;  // "日本語"
  tk::MenuItem* EnglishItem = nullptr;   // "English"
  tk::MenuItem* DesktopItem = nullptr;   // the desktop's language

  // app/language/language_menu.cpp.
  void JapaneseItemClick(tk::Object* Sender);
  void EnglishItemClick(tk::Object* Sender);
  void DesktopItemClick(tk::Object* Sender);
  // Checks the entry of the choice (a number of LanguageChoice); nothing before the menu
  // is made.
  void ShowChoice(int choice);

 private:
  void Choose(LanguageChoice choice);
  StudyParts& study_;
};

// The item after a separator at the end of the menu `help` ("ﾍﾙﾌﾟ"), with its three
// entries, owned by the window `owner`.
void CreateLanguageMenu(LanguageMenu& m, tk::Form& owner, tk::MainMenu* mainMenu,
                        tk::MenuItem* help);

// The language the game speaks: the one the study record `kept` holds, else the desktop's.
// Read before the window is made, from the record opened read-only; any trouble with it is
// left for the window to tell.
Language ChosenLanguage(StudyRecord& kept);
