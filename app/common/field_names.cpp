#include "app/common/field_names.h"

#include "app/main.h"
#include "toolkit/accessible.h"

void NameFieldsAndScores(TZashiki& z) {
  const struct {
    tk::Control* field;
    const char* name;
  } fields[] = {
      {z.instructions.EditR1, "甲（南）が右へ進むキー"},
      {z.instructions.EditL1, "甲（南）が左へ進むキー"},
      {z.instructions.EditD1, "甲（南）が下へ進むキー"},
      {z.instructions.EditU1, "甲（南）が上へ進むキー"},
      {z.instructions.EditKet1, "甲（南）が札を取るキー"},
      {z.instructions.EditR2, "乙（北）が右へ進むキー"},
      {z.instructions.EditL2, "乙（北）が左へ進むキー"},
      {z.instructions.EditD2, "乙（北）が下へ進むキー"},
      {z.instructions.EditU2, "乙（北）が上へ進むキー"},
      {z.instructions.EditKet2, "乙（北）が札を取るキー"},
      {z.resultsScreen.EditN, "成績に残す名前"},
  };
  for (const auto& f : fields) tk::SetAccessibleName(f.field, sj(f.name));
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
    tk::SetAccessibleDescriber(label, [label] { return label->Caption(); });
  }
}
