// The desktop's language from the locale variables, and the player's choice over it.
#include "toolkit/language.h"

#include <gtest/gtest.h>

namespace {

constexpr Language ja = Language::Japanese, en = Language::English;

TEST(LanguageTest, TheDesktopsLanguageIsReadAsGettextReadsTheLocale) {
  struct Case {
    LocaleVariables locale;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Language expected;
  } cases[] = {
      {{"", "", "", ""}, ja},                      // nothing set: the game's own language
      {{"", "", "", "C"}, ja},
      {{"", "", "", "C.UTF-8"}, ja},
      {{"", "", "", "POSIX"}, ja},
      {{"", "", "", "ja_JP.UTF-8"}, ja},
      {{"", "", "", "ja"}, ja},
      {{"", "", "", "en_US.UTF-8"}, en},
      {{"", "", "", "de_DE.UTF-8"}, en},           // a language the game lacks: English
      {{"", "", "", "ja_JP.eucJP@mod"}, ja},
      {{"", "", "", "jav_ID"}, en},                // Javanese is not ja
      // LC_ALL over LC_MESSAGES over LANG.
      {{"", "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8"}, en},
      {{"", "", "en_GB.UTF-8", "ja_JP.UTF-8"}, en},
      {{"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, ja},
      {{"", "C", "ja_JP.UTF-8", "ja_JP.UTF-8"}, ja},
      {{"", "C", "en_US.UTF-8", ""}, ja},          // LC_ALL=C wins, and C is Japanese
      // LANGUAGE: its first language the game speaks, over the locale's own.
      {{"en", "", "", "ja_JP.UTF-8"}, en},
      {{"ja:en", "", "", "en_US.UTF-8"}, ja},
      {{"fr:de:en_GB", "", "", "fr_FR.UTF-8"}, en},
      {{"fr:ja", "", "", "fr_FR.UTF-8"}, ja},
      {{"fr", "", "", "ja_JP.UTF-8"}, ja},         // names none: the locale decides
      {{":", "", "", "ja_JP.UTF-8"}, ja},
      {{"en", "", "", "C.UTF-8"}, ja},             // ignored under C, as gettext does
      {{"en", "", "", ""}, ja},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesktopLanguage(c.locale), c.expected)
        << "LANGUAGE=" << c.locale.language << " LC_ALL=" << c.locale.lcAll
        << " LC_MESSAGES=" << c.locale.lcMessages << " LANG=" << c.locale.lang;
}

TEST(LanguageTest, AChoiceOverridesTheDesktopAndAnUnknownOneFollowsIt) {
  const LocaleVariables english{"", "", "", "en_US.UTF-8"}, japanese{"", "", "", "ja_JP.UTF-8"};
  EXPECT_EQ(LanguageFor(static_cast<int>(LanguageChoice::Japanese), english), ja);
  EXPECT_EQ(LanguageFor(static_cast<int>(LanguageChoice::English), japanese), en);
  EXPECT_EQ(LanguageFor(static_cast<int>(LanguageChoice::Desktop), english), en);
  EXPECT_EQ(LanguageFor(static_cast<int>(LanguageChoice::Desktop), japanese), ja);
  for (int unknown : {-1, 3, 1000}) EXPECT_EQ(LanguageFor(unknown, english), en) << unknown;
}

}  // namespace
