/*
 * Gives a screen reader names for the key fields, the results' name field and the score numbers.
 * Names are fixed here once, while a number's value is fetched from its label each time it is
 * asked for.
 */
#include "app/common/field_names.h"

#include <iterator>
#include <tuple>

#include "app/main.h"
#include "toolkit/accessible.h"

void NameFieldsAndScores(TZashiki& z) {
  // In the key fields' own order: player A right, left, down, up, select, then B.
  const char* const keyNames[] = {
      "甲（南）が右へ進むキー", "甲（南）が左へ進むキー", "甲（南）が下へ進むキー",
      "甲（南）が上へ進むキー", "甲（南）が札を取るキー", "乙（北）が右へ進むキー",
      "乙（北）が左へ進むキー", "乙（北）が下へ進むキー", "乙（北）が上へ進むキー",
      "乙（北）が札を取るキー",
  };
  const auto keys = KeyFields(z);
  // Names and fields are matched by index alone. This stops the build if their counts differ, but
  // a changed order would still compile and misname keys.
  static_assert(std::size(keyNames) == std::tuple_size_v<decltype(keys)>);
  for (std::size_t k = 0; k < keys.size(); ++k) tk::SetAccessibleName(keys[k], sj(keyNames[k]));
  tk::SetAccessibleName(z.resultsScreen.EditN, sj("成績に残す名前"));
  const struct {
    tk::Label* number;
    const char* name;
  } numbers[] = {
      {z.strip.LblA, "甲の取った札の数"},
      {z.strip.LabelTA, "甲の点数"},
      {z.strip.LblB, "乙の取った札の数"},
      {z.strip.LabelTB, "乙の点数"},
      {z.strip.LblC, "コンピュータの取った札の数"},
      {z.strip.LabelTC, "コンピュータの点数"},
      {z.side.LabelN, "詠んでいる歌の番号"},
      {z.resultsScreen.LabelPoint, "この対戦の点数"},
      {z.resultsScreen.LabelOder, "この対戦の順位"},
  };
  for (const auto& n : numbers) {
    tk::SetAccessibleName(n.number, sj(n.name));
    tk::Label* label = n.number;
    // The label pointer is captured by value, since n and the table are gone when this runs.
    tk::SetAccessibleDescriber(label, [label] { return label->Caption(); });
  }
}
