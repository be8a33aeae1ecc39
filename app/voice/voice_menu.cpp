// The reading-aloud switches in menu "音楽" and their keeping in the study record.
#include "app/voice/voice_parts.h"

#include <string>

#include "app/common/build.h"
#include "app/voice/voice_window.h"
#include "toolkit/menu.h"
#include "toolkit/translation.h"

void CreateVoiceMenuItems(VoiceParts& v, tk::Form& owner, tk::MainMenu* mainMenu,
                          tk::MenuItem* music) {
  music->AddSeparator();
  auto add = [&](const std::string& caption, tk::Notify click) {
    auto* item = owner.Own<tk::MenuItem>(mainMenu, music, sj(caption));
    item->OnClick = std::move(click);
    return item;
  };
  v.ReadAloudItem = add(Tr("Menus", "読み上げＯＮ／ＯＦＦ"), On(v, &VoiceParts::ReadAloudItemClick));
  v.VoiceOnlyItem = add(Tr("Menus", "声だけＯＮ／ＯＦＦ"), On(v, &VoiceParts::VoiceOnlyItemClick));
  v.VoiceChoiceItem = add(Tr("Menus", "読み上げの声…"), On(v, &VoiceParts::VoiceChoiceItemClick));
  v.ReadAloudItem->SetChecked(v.choices.ReadAloud);
  v.VoiceOnlyItem->SetChecked(v.choices.VoiceOnly);
}

// Takes effect at the next phrase shown; a voice sounding now is cut when switched off.
void VoiceParts::ReadAloudItemClick(tk::Object*) {
  choices.ReadAloud = !choices.ReadAloud;
  ReadAloudItem->SetChecked(choices.ReadAloud);
  if (!choices.ReadAloud) Player.Stop();
  Keep();
}

void VoiceParts::VoiceOnlyItemClick(tk::Object*) {
  choices.VoiceOnly = !choices.VoiceOnly;
  VoiceOnlyItem->SetChecked(choices.VoiceOnly);
  Keep();
}

void VoiceParts::VoiceChoiceItemClick(tk::Object*) {
  if (VoiceWindow == nullptr) VoiceWindow = window_.Own<TVoiceWindow>(window_, *this, folder_);
  VoiceWindow->ShowChoices();
}
