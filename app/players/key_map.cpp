// The key map and the ten key fields of the instructions panel.
#include "app/instructions/instructions_panel.h"
#include "app/main.h"
#include "game/keys.h"

void TZashiki::Keys() {
  std::vector<Text> fields;
  for (tk::Edit* edit : KeyFields(*this)) fields.push_back(edit->GetText());
  KeyMap = KeyMapFromFields(fields);
}

void TZashiki::KeysR() {
  std::vector<Text> fields = FieldsFromKeyMap(KeyMap);
  auto edits = KeyFields(*this);
  for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->SetText(fields[k]);
}
