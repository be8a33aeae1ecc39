// The voice window and its choices.
#include "app/voice/voice_window.h"

#include <optional>
#include <string>

#include "app/common/build.h"
#include "app/voice/voice_parts.h"
#include "toolkit/file_dialog.h"
#include "toolkit/key_shortcut.h"
#include "toolkit/translation.h"

namespace {

// Builds the voice window and ties its controls to the choices in VoiceParts. The click handlers
// write straight into those choices and call Keep, which applies the volume and stores them, so
// there is no confirming step. ShowChoices goes the other way, setting the controls from the
// choices before the window appears.
constexpr int kVolumes[] = {20, 40, 60, 80, 100};

// Finds the step nearest to the volume: 75 gives item 3 (80%). The strict comparison leaves a tie
// with the lower step, so 50 gives item 1 (40%).
int VolumeItem(int percent) {
  int best = 0;
  for (int i = 0; i < 5; ++i)
    if (std::abs(kVolumes[i] - percent) < std::abs(kVolumes[best] - percent)) best = i;
  return best;
}

}  // namespace

TVoiceWindow::TVoiceWindow(tk::Form& owner, VoiceParts& voice, StartFolder folder)
    : voice_(voice), folder_(folder) {
  SetOwner(&owner);
  SetCaption(sj(Tr("Voice", "読み上げの声")));
  SetColor(tk::clBtnFace);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(300, 292);
  SetScreenCentred(true);
  RGrpVoice = BuildRadioGroup(*this, this, {4, 4, 284, 64, {}, Tr("Voice", "読み上げの声")},
                              {Tr("Voice", "既定の声（espeak-ng）"), Tr("Voice", "録音のフォルダ")}, 0);
  LblFolder = Build<tk::Label>(*this, this, {10, 74, 200, 16, {}, ""});
  BtnFolder = Build<tk::Button>(*this, this, {212, 70, 76, 24, {}, Tr("Voice", "フォルダ…")});
  RGrpRhythm = BuildRadioGroup(*this, this, {4, 100, 284, 64, {}, Tr("Voice", "決まり字練習のリズム")},
                               {Tr("Voice", "一音ずつ"), Tr("Voice", "競技（序歌・5-3-1-6）")}, 0);
  // The captions must keep the order and number of kVolumes, since the item index is used directly
  // as an index into it.
  RGrpVolume = BuildRadioGroup(*this, this, {4, 170, 284, 84, {}, Tr("Voice", "声の大きさ")},
                               {"20%", "40%", "60%", "80%", "100%"}, 3);
  RGrpVoice->OnClick = On(*this, &TVoiceWindow::RGrpVoiceClick);
  BtnFolder->OnClick = On(*this, &TVoiceWindow::BtnFolderClick);
  RGrpRhythm->OnClick = On(*this, &TVoiceWindow::RGrpRhythmClick);
  RGrpVolume->OnClick = On(*this, &TVoiceWindow::RGrpVolumeClick);
  // Esc only hides the window; VoiceParts keeps its pointer and shows the same one again.
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  Hide();
}

// The owned controls are released here, while this class's own members still exist.
TVoiceWindow::~TVoiceWindow() { ReleaseOwned(); }

void TVoiceWindow::ShowChoices() {
  const VoiceChoices& c = voice_.choices;
  RGrpVoice->SelectQuietly(c.Folder.empty() ? 0 : 1);
  RGrpRhythm->SelectQuietly(c.CompetitionRhythm ? 1 : 0);
  // A stored volume between steps, such as 70, is shown as 60% but stays 70 until a step is
  // clicked.
  RGrpVolume->SelectQuietly(VolumeItem(c.Volume));
  ShowFolder();
  Show();
}

void TVoiceWindow::ShowFolder() {
  const std::string& folder = voice_.choices.Folder;
  LblFolder->SetCaption(folder.empty() ? Text() : sj(folder));
}

void TVoiceWindow::RGrpVoiceClick(tk::Object* Sender) {
  VoiceChoices& c = voice_.choices;
  if (RGrpVoice->ItemIndex() == 0) {
    // An empty folder is what stands for the default voice, so the path is forgotten and has to be
    // chosen again later.
    c.Folder.clear();
    ShowFolder();
    voice_.Keep();
    return;
  }
  // With a folder already set there is nothing to change, so the dialog opens only when one is
  // needed.
  if (c.Folder.empty()) BtnFolderClick(Sender);
}

void TVoiceWindow::BtnFolderClick(tk::Object*) {
  VoiceChoices& c = voice_.choices;
  std::optional<std::string> chosen = tk::RunFolderDialog(c.Folder.empty() ? folder_.Path() : c.Folder);
  if (chosen) c.Folder = *chosen;
  // A cancelled dialog leaves the folder as it was; if that is empty, the selection goes back to
  // the default voice.
  RGrpVoice->SelectQuietly(c.Folder.empty() ? 0 : 1);
  ShowFolder();
  voice_.Keep();
}

void TVoiceWindow::RGrpRhythmClick(tk::Object*) {
  voice_.choices.CompetitionRhythm = RGrpRhythm->ItemIndex() == 1;
  voice_.Keep();
}

void TVoiceWindow::RGrpVolumeClick(tk::Object*) {
  // A negative index means nothing is selected and would read before the start of kVolumes.
  if (RGrpVolume->ItemIndex() < 0) return;
  voice_.choices.Volume = kVolumes[RGrpVolume->ItemIndex()];
  voice_.Keep();
}
