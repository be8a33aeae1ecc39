/*
 * Turns a choice of practice set, a kind plus a 1-based number within it, into the poem numbers it
 * stands for. PoemsOfSet first passes the choice through Sanitized, which takes its upper limit
 * from ChoicesOf, so the lookups that follow get a number in range. Colours come from a fixed
 * table, while the other sets are worked out from the poems' kana or the caller's list of misses.
 */
#include "game/card_sets.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/practice_reading.h"
#include "toolkit/translation.h"

namespace {

// 五色百人一首: the colours' poems as the schools' sets give them.
const std::array<std::vector<int>, 5> kColours = {{
    {3, 5, 6, 12, 14, 24, 30, 31, 50, 57, 61, 62, 69, 70, 74, 75, 76, 82, 91, 100},
    {1, 4, 13, 16, 22, 28, 34, 40, 48, 51, 58, 65, 66, 72, 73, 80, 83, 84, 86, 97},
    {2, 7, 10, 18, 32, 33, 37, 39, 46, 47, 55, 60, 78, 79, 81, 85, 87, 89, 94, 96},
    {8, 9, 11, 15, 17, 20, 23, 26, 29, 35, 36, 38, 41, 42, 54, 59, 68, 71, 92, 93},
    {19, 21, 25, 27, 43, 44, 45, 49, 52, 53, 56, 63, 64, 67, 77, 88, 90, 95, 98, 99},
}};

}  // namespace

const std::vector<int>& PoemsOfColour(int colour) {
  return kColours.at(static_cast<std::size_t>(std::clamp(colour, 1, 5) - 1));
}

const Text& ColourName(int colour) {
  // Kept in Japanese; the window translates the name it shows.
  static const std::array<Text, 5> names = {
      sj(TrNoop("Card sets", "青")), sj(TrNoop("Card sets", "桃")), sj(TrNoop("Card sets", "黄")),
      sj(TrNoop("Card sets", "緑")), sj(TrNoop("Card sets", "橙"))};
  // The names stand in the order of kColours, and both lookups clamp alike, so a number such as 9
  // gives the fifth colour's name and poems together.
  return names.at(static_cast<std::size_t>(std::clamp(colour, 1, 5) - 1));
}

std::vector<int> PoemsOfKimarijiLength(int kana) {
  std::vector<int> poems;
  for (int p = 1; p <= 100; ++p)
    if (KanaLength(UpperKimariji(p)) == kana) poems.push_back(p);
  return poems;
}

const std::vector<FirstSyllableGroup>& TomofudaGroups() {
  static const std::vector<FirstSyllableGroup> groups = [] {
    std::map<Text, std::vector<int>> bySyllable;
    for (int p = 1; p <= 100; ++p) {
      std::vector<Syllable> s = SyllablesOf(KanaOf(p).recited);
      // The map sorts the groups by syllable, which fixes the group each choice number means;
      // poems within a group ascend because `p` does.
      if (!s.empty()) bySyllable[s.front().kana].push_back(p);
    }
    std::vector<FirstSyllableGroup> out;
    for (auto& [syllable, poems] : bySyllable)
      if (poems.size() >= 2) out.push_back({syllable, poems});
    return out;
  }();
  return groups;
}

int ChoicesOf(CardSetKind kind) {
  switch (kind) {
    case CardSetKind::Colour:
      return 5;
    case CardSetKind::KimarijiLength:
      return 6;
    case CardSetKind::FirstSyllable:
      return static_cast<int>(TomofudaGroups().size());
    case CardSetKind::Range:
    case CardSetKind::TodaysMisses:
      break;
  }
  // Kinds without a sub-choice still report 1, which gives Sanitized a valid range to clamp to.
  return 1;
}

CardSetChoice Sanitized(CardSetChoice choice) {
  int kind = static_cast<int>(choice.kind);
  // The kind has to be settled before `which`, whose limit depends on it: an unknown kind becomes
  // Range with `which` 1.
  if (kind < 0 || kind >= kCardSetKinds) choice.kind = CardSetKind::Range;
  choice.which = std::clamp(choice.which, 1, ChoicesOf(choice.kind));
  return choice;
}

std::vector<int> PoemsOfSet(const CardSetChoice& c, const std::vector<int>& todaysMisses) {
  const CardSetChoice choice = Sanitized(c);
  switch (choice.kind) {
    case CardSetKind::Colour:
      return PoemsOfColour(choice.which);
    case CardSetKind::KimarijiLength:
      return PoemsOfKimarijiLength(choice.which);
    case CardSetKind::FirstSyllable:
      return TomofudaGroups().at(static_cast<std::size_t>(choice.which - 1)).poems;
    case CardSetKind::TodaysMisses: {
      std::vector<int> poems;
      for (int p : todaysMisses)
        if (p >= 1 && p <= 100) poems.push_back(p);
      std::sort(poems.begin(), poems.end());
      // std::unique drops only neighbouring repeats, so the sort must come first: misses 40, 7,
      // 40, 0 end as 7, 40.
      poems.erase(std::unique(poems.begin(), poems.end()), poems.end());
      return poems;
    }
    case CardSetKind::Range:
      // Range yields an empty list, just as TodaysMisses does without misses; only the kind tells
      // them apart.
      break;
  }
  return {};
}
