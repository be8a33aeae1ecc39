#include "app/common/field_names.h"

#include <iterator>
#include <tuple>

#include "app/main.h"
#include "toolkit/accessible.h"
#include "toolkit/translation.h"

void NameFieldsAndScores(TZashiki& z) {
  // In the key fields' own order: player A right, left, down, up, select, then B.
  const char* const keyNames[] = {
      TrNoop("Names", "甲（南）が右へ進むキー"), TrNoop("Names", "甲（南）が左へ進むキー"),
      TrNoop("Names", "甲（南）が下へ進むキー"), TrNoop("Names", "甲（南）が上へ進むキー"),
      TrNoop("Names", "甲（南）が札を取るキー"), TrNoop("Names", "乙（北）が右へ進むキー"),
      TrNoop("Names", "乙（北）が左へ進むキー"), TrNoop("Names", "乙（北）が下へ進むキー"),
      TrNoop("Names", "乙（北）が上へ進むキー"), TrNoop("Names", "乙（北）が札を取るキー"),
  };
  const auto keys = KeyFields(z);
  static_assert(std::size(keyNames) == std::tuple_size_v<decltype(keys)>);
  for (std::size_t k = 0; k < keys.size(); ++k)
    tk::SetAccessibleName(keys[k], sj(Tr("Names", keyNames[k])));
  tk::SetAccessibleName(z.resultsScreen.EditN, sj(Tr("Names", "成績に残す名前")));
  const struct {
    tk::Label* number;
    const char* name;
  } numbers[] = {
      {z.strip.LblA, TrNoop("Names", "甲の取った札の数")},
      {z.strip.LabelTA, TrNoop("Names", "甲の点数")},
      {z.strip.LblB, TrNoop("Names", "乙の取った札の数")},
      {z.strip.LabelTB, TrNoop("Names", "乙の点数")},
      {z.strip.LblC, TrNoop("Names", "コンピュータの取った札の数")},
      {z.strip.LabelTC, TrNoop("Names", "コンピュータの点数")},
      {z.side.LabelN, TrNoop("Names", "詠んでいる歌の番号")},
      {z.resultsScreen.LabelPoint, TrNoop("Names", "この対戦の点数")},
      {z.resultsScreen.LabelOder, TrNoop("Names", "この対戦の順位")},
  };
  for (const auto& n : numbers) {
    tk::SetAccessibleName(n.number, sj(Tr("Names", n.name)));
    tk::Label* label = n.number;
    tk::SetAccessibleDescriber(label, [label] { return label->Caption(); });
  }
}
