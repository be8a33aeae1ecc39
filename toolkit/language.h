#pragma once
// Which language the interface speaks: the desktop's, or the one the player chose.
#include <string>

enum class Language { Japanese, English };

// The player's choice, kept in the study record's options table under these numbers.
enum class LanguageChoice { Desktop = 0, Japanese = 1, English = 2 };

// The locale variables as the environment gives them; empty when unset.
struct LocaleVariables {
  std::string language;    // LANGUAGE: a list of languages by preference, "en_GB:fr"
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG
};
LocaleVariables LocaleOfThisProcess();

// The desktop's language, as gettext reads the variables: the locale of messages is the
// first of LC_ALL, LC_MESSAGES and LANG that is set. Unset, C or POSIX: Japanese, the
// game's own language (LANGUAGE is then ignored, as gettext ignores it). Otherwise the first
// language of LANGUAGE the game speaks, or when it names none (or is unset), the locale's
// own language: Japanese for ja, English for any other.
Language DesktopLanguage(const LocaleVariables& locale);

// The language to use: the chosen one, or the desktop's. An unknown number is the desktop's.
Language LanguageFor(int choice, const LocaleVariables& locale);
