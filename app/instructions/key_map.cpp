// The key map and the ten key fields of the instructions panel.
#include "app/instructions/instructions_panel.h"
#include "app/main.h"
#include "game/keys.h"

void InstructionsPanel::Keys() {
  std::vector<Text> fields;
  for (tk::Edit* edit : KeyFields(z)) fields.push_back(edit->GetText());
  z.options.KeyMap = KeyMapFromFields(fields);
}

void InstructionsPanel::KeysR() {
  std::vector<Text> fields = FieldsFromKeyMap(z.options.KeyMap);
  auto edits = KeyFields(z);
  for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(fields[k]);
}
