#include "app/common/field_names.h"

#include "app/main.h"
#include "toolkit/accessible.h"

void NameFieldsAndScores(TZashiki& z) {
  const struct {
    tk::Control* field;
    const char* name;
  } fields[] = {
      {z.EditR1, "甲（南）が右へ進むキー"}, {z.EditL1, "甲（南）が左へ進むキー"},
      {z.EditD1, "甲（南）が下へ進むキー"}, {z.EditU1, "甲（南）が上へ進むキー"},
      {z.EditKet1, "甲（南）が札を取るキー"}, {z.EditR2, "乙（北）が右へ進むキー"},
      {z.EditL2, "乙（北）が左へ進むキー"}, {z.EditD2, "乙（北）が下へ進むキー"},
      {z.EditU2, "乙（北）が上へ進むキー"}, {z.EditKet2, "乙（北）が札を取るキー"},
      {z.EditN, "成績に残す名前"},
  };
  for (const auto& f : fields) tk::SetAccessibleName(f.field, sj(f.name));
  const struct {
    tk::Label* number;
    const char* name;
  } numbers[] = {
      {z.LblA, "甲の取った札の数"},     {z.LabelTA, "甲の点数"},
      {z.LblB, "乙の取った札の数"},     {z.LabelTB, "乙の点数"},
      {z.LblC, "コンピュータの取った札の数"}, {z.LabelTC, "コンピュータの点数"},
      {z.LabelN, "詠んでいる歌の番号"}, {z.LabelPoint, "この対戦の点数"},
      {z.LabelOder, "この対戦の順位"},
  };
  for (const auto& n : numbers) {
    tk::SetAccessibleName(n.number, sj(n.name));
    tk::Label* label = n.number;
    tk::SetAccessibleDescriber(label, [label] { return label->Caption(); });
  }
}
