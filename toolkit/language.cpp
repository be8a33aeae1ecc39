/*
 * Turns the environment's locale variables and a stored choice number into one of the two
 * interface languages. LocaleOfThisProcess copies the variables out, and the deciding functions
 * look only at that copy, so equal values give equal answers. LanguageFor settles an explicit
 * choice itself and leaves every other number to DesktopLanguage.
 */
#include "toolkit/language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// A std::string must not be built from a null pointer, so an unset variable becomes an empty one;
// from here on the two are the same.
std::string Variable(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// The language part of a locale name: "ja" of "ja_JP.UTF-8", "en" of "en@quot".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

// The encoding is cut off first, so "C.UTF-8" counts as plain too.
bool IsPlainC(std::string_view locale) {
  const std::string_view l = LanguagePart(locale);
  return l.empty() || l == "C" || l == "POSIX";
}

// A language the game speaks, by its code; none for any other.
std::optional<Language> Spoken(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace

LocaleVariables LocaleOfThisProcess() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

Language DesktopLanguage(const LocaleVariables& v) {
  const std::string& messages = !v.lcAll.empty()        ? v.lcAll
                                : !v.lcMessages.empty() ? v.lcMessages
                                                        : v.lang;
  if (IsPlainC(messages)) return Language::Japanese;
  std::string_view list = v.language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (std::optional<Language> l = Spoken(LanguagePart(list.substr(0, colon)))) return *l;
    // With "fr:ja_JP" the first round finds nothing for "fr" and leaves "ja_JP", which gives
    // Japanese. Empty entries match nothing and are passed over.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return Spoken(LanguagePart(messages)).value_or(Language::English);
}

Language LanguageFor(int choice, const LocaleVariables& locale) {
  switch (choice) {
    case static_cast<int>(LanguageChoice::Japanese):
      return Language::Japanese;
    case static_cast<int>(LanguageChoice::English):
      return Language::English;
    default:
      return DesktopLanguage(locale);
  }
}
