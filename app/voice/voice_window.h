#pragma once
// The voice window: the default voice or a folder of recordings, the kimariji practice's
// rhythm (a syllable at a time, or the competition's 5-3-1-6 with the 序歌 first) and the
// voice's volume. A choice takes effect at once and is kept in the study record.

#include "app/common/dir.h"
#include "toolkit/choices.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

class VoiceParts;

class TVoiceWindow : public tk::Form {
 public:
  // Created hidden, owned by the game's window; a choice goes to `voice`; the folder dialog
  // first opens in the start folder.
  TVoiceWindow(tk::Form& owner, VoiceParts& voice, StartFolder folder);
  ~TVoiceWindow() override;

  tk::RadioGroup* RGrpVoice = nullptr;   // "読み上げの声"
  tk::Label* LblFolder = nullptr;        // the folder of recordings chosen
  tk::Button* BtnFolder = nullptr;       // "フォルダ…"
  tk::RadioGroup* RGrpRhythm = nullptr;  // "決まり字練習のリズム"
  tk::RadioGroup* RGrpVolume = nullptr;  // "声の大きさ"

  // Shows the choices in force.
  void ShowChoices();
  void RGrpVoiceClick(tk::Object* Sender);
  void BtnFolderClick(tk::Object* Sender);
  void RGrpRhythmClick(tk::Object* Sender);
  void RGrpVolumeClick(tk::Object* Sender);

 private:
  void ShowFolder();
  VoiceParts& voice_;
  StartFolder folder_;
};
