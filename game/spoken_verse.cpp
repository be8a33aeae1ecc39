/*
 * Builds speech markup by walking a verse's syllables in order, respelling historical kana by
 * sound; a phrase change between neighbours decides both the breaks and which respellings apply.
 */
#include "game/spoken_verse.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Historical kana and what is said for them anywhere in a phrase.
constexpr std::array<std::pair<const char*, const char*>, 5> kAlways = {{
    {"ゐ", "い"}, {"ゑ", "え"}, {"を", "お"}, {"ぢ", "じ"}, {"づ", "ず"},
}};
// ハ行 inside a phrase (ハ行転呼).
constexpr std::array<std::pair<const char*, const char*>, 5> kInside = {{
    {"は", "わ"}, {"ひ", "い"}, {"ふ", "う"}, {"へ", "え"}, {"ほ", "お"},
}};

}  // namespace

Text SpokenKana(const Text& syllable, bool firstOfPhrase) {
  if (syllable.size() < 2) return syllable;
  // A kana takes two bytes in code page 932, so a small kana joined to the first stays in the
  // rest.
  const std::string_view head = std::string_view(syllable).substr(0, 2);
  const Text rest = syllable.substr(2);
  for (const auto& [from, to] : kAlways)
    if (head == sj(from)) return sj(to) + rest;
  // A phrase's opening は stays は; a later one becomes わ.
  if (!firstOfPhrase)
    for (const auto& [from, to] : kInside)
      if (head == sj(from)) return sj(to) + rest;
  return syllable;
}

std::string SpeechMarkup(const std::vector<Syllable>& syllables, bool historicalKana) {
  std::string ssml = "<speak>";
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const Syllable& s = syllables[i];
    const bool first = i == 0 || syllables[i - 1].phrase != s.phrase;
    // The break goes before the mark, so the mark times the syllable itself and not the silence.
    if (i > 0 && first) ssml += "<break time=\"" + std::to_string(kSpokenPhraseBreakMs) + "ms\"/>";
    ssml += "<mark name=\"" + std::to_string(i) + "\"/>";
    // Kana only: no character of a verse can open markup.
    ssml += ToUtf8(historicalKana ? SpokenKana(s.kana, first) : s.kana);
  }
  ssml += "</speak>";
  return ssml;
}

std::vector<Syllable> PhraseSyllables(const Text& verse, int phrase) {
  std::vector<Syllable> all = SyllablesOf(verse), one;
  for (const Syllable& s : all)
    if (s.phrase == phrase) one.push_back(s);
  // Given to SpeechMarkup, these syllables are marked from 0 again, not by their place in the
  // verse.
  return one;
}
