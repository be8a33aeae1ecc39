/*
 * Gives the key fields, the results' name field and the score labels their translated accessible
 * names. The names are set once, at the call, while a number's value is fetched through a callback
 * each time it is asked for.
 */
#include "app/common/field_names.h"

#include <iterator>
#include <tuple>
#include <type_traits>

#include "toolkit/accessible.h"
#include "toolkit/controls.h"
#include "toolkit/translation.h"

void NameFieldsAndScores(const std::array<tk::Edit*, 10>& keys, tk::Edit* resultName,
                         const ScoreNumbers& scores) {
  // In the key fields' own order: player A right, left, down, up, select, then B.
  const char* const keyNames[] = {
      TrNoop("Names", "甲（南）が右へ進むキー"), TrNoop("Names", "甲（南）が左へ進むキー"),
      TrNoop("Names", "甲（南）が下へ進むキー"), TrNoop("Names", "甲（南）が上へ進むキー"),
      TrNoop("Names", "甲（南）が札を取るキー"), TrNoop("Names", "乙（北）が右へ進むキー"),
      TrNoop("Names", "乙（北）が左へ進むキー"), TrNoop("Names", "乙（北）が下へ進むキー"),
      TrNoop("Names", "乙（北）が上へ進むキー"), TrNoop("Names", "乙（北）が札を取るキー"),
  };
  // The type is stripped of its reference first, since tuple_size is not defined for reference
  // types. A name list of another length then stops the build instead of letting the loop index
  // past its end.
  static_assert(std::size(keyNames) == std::tuple_size_v<std::remove_cvref_t<decltype(keys)>>);
  // Names pair with fields by index alone: keys[4] gets player A's select name and keys[5] starts
  // player B with right.
  for (std::size_t k = 0; k < keys.size(); ++k)
    tk::SetAccessibleName(keys[k], sj(Tr("Names", keyNames[k])));
  tk::SetAccessibleName(resultName, sj(Tr("Names", "成績に残す名前")));
  const struct {
    tk::Label* number;
    const char* name;
  } numbers[] = {
      {scores.takenA, TrNoop("Names", "甲の取った札の数")},
      {scores.pointsA, TrNoop("Names", "甲の点数")},
      {scores.takenB, TrNoop("Names", "乙の取った札の数")},
      {scores.pointsB, TrNoop("Names", "乙の点数")},
      {scores.takenC, TrNoop("Names", "コンピュータの取った札の数")},
      {scores.pointsC, TrNoop("Names", "コンピュータの点数")},
      {scores.readingNumber, TrNoop("Names", "詠んでいる歌の番号")},
      {scores.matchPoints, TrNoop("Names", "この対戦の点数")},
      {scores.matchPlace, TrNoop("Names", "この対戦の順位")},
  };
  for (const auto& n : numbers) {
    tk::SetAccessibleName(n.number, sj(Tr("Names", n.name)));
    tk::Label* label = n.number;
    // The label pointer is captured by value because n ends with the loop, and the label itself
    // must outlive the callback.
    tk::SetAccessibleDescriber(label, [label] { return label->Caption(); });
  }
}
