// The key map and the ten key fields of the instructions panel.
#include "app/instructions/instructions_panel.h"
#include "game/keys.h"
#include "game/options.h"

// Keys and KeysR both pair field k with entry k of this list, so a changed order would assign keys
// to the wrong moves.
std::array<tk::Edit*, 10> InstructionsPanel::KeyFields() const {
  return {EditR1, EditL1, EditD1, EditU1, EditKet1, EditR2, EditL2, EditD2, EditU2, EditKet2};
}

void InstructionsPanel::Keys() {
  std::vector<Text> fields;
  for (tk::Edit* edit : KeyFields()) fields.push_back(edit->GetText());
  options_.KeyMap = KeyMapFromFields(fields);
}

void InstructionsPanel::KeysR() {
  std::vector<Text> fields = FieldsFromKeyMap(options_.KeyMap);
  auto edits = KeyFields();
  // The count comes from the edits, so FieldsFromKeyMap must give at least ten texts.
  for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(fields[k]);
}
