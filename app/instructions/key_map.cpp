// The key map and the ten key fields of the instructions panel.
#include "app/instructions/instructions_panel.h"
#include "app/main.h"
#include "game/keys.h"

// The order is a contract: each field's position here is its index in the lists that Keys and
// KeysR exchange with the key map, so moving an entry would shift keys to other fields.
std::array<tk::Edit*, 10> KeyFields(TZashiki& z) {
  return {z.instructions.EditR1,  z.instructions.EditL1,   z.instructions.EditD1,
          z.instructions.EditU1,  z.instructions.EditKet1, z.instructions.EditR2,
          z.instructions.EditL2,  z.instructions.EditD2,   z.instructions.EditU2,
          z.instructions.EditKet2};
}

void InstructionsPanel::Keys() {
  std::vector<Text> fields;
  for (tk::Edit* edit : KeyFields(z)) fields.push_back(edit->GetText());
  z.options.KeyMap = KeyMapFromFields(fields);
}

void InstructionsPanel::KeysR() {
  std::vector<Text> fields = FieldsFromKeyMap(z.options.KeyMap);
  auto edits = KeyFields(z);
  // Runs over the ten edits, not over the list, so FieldsFromKeyMap has to give at least ten
  // entries.
  for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(fields[k]);
}
