// The reading-aloud switches in menu "音楽" and their keeping in the study record.
#include "app/voice/voice_parts.h"

#include <string>

#include "app/common/build.h"
#include "app/main.h"
#include "app/voice/voice_window.h"
#include "toolkit/translation.h"

void CreateVoiceMenuItems(TZashiki& z) {
  z.menus.N25->AddSeparator();
  auto add = [&z](const std::string& caption, tk::Notify click) {
    auto* item = z.Own<tk::MenuItem>(z.menus.MainMenu, z.menus.N25, sj(caption));
    item->OnClick = std::move(click);
    return item;
  };
  z.voice.ReadAloudItem = add(Tr("Menus", "読み上げＯＮ／ＯＦＦ"), On(z.voice, &VoiceParts::ReadAloudItemClick));
  z.voice.VoiceOnlyItem = add(Tr("Menus", "声だけＯＮ／ＯＦＦ"), On(z.voice, &VoiceParts::VoiceOnlyItemClick));
  z.voice.VoiceChoiceItem = add(Tr("Menus", "読み上げの声…"), On(z.voice, &VoiceParts::VoiceChoiceItemClick));
  z.voice.ReadAloudItem->SetChecked(z.voice.choices.ReadAloud);
  z.voice.VoiceOnlyItem->SetChecked(z.voice.choices.VoiceOnly);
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
  if (VoiceWindow == nullptr) VoiceWindow = z.Own<TVoiceWindow>(z);
  VoiceWindow->ShowChoices();
}
