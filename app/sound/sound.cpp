// The sound procedures: loading the cue slots and the music, playing them, choosing the
// music and switching it. Every sound operation swallows its failure: a missing or
// unplayable file only means silence.
#include "app/sound/sound.h"

#include <functional>
#include <optional>
#include <string>

#include "app/main.h"
#include "records/file_io.h"
#include "toolkit/file_dialog.h"

namespace {

void Quietly(const std::function<void()>& operation) {
  try {
    operation();
  } catch (...) {
  }
}

// Loads cue slot k into player p; the player stays closed when the file is missing.
void LoadCue(TZashiki& z, tk::MediaPlayer* p, int k) {
  Quietly([&] {
    p->Close();
    const std::string path = z.Dir("\\音源" + ToUtf8(z.OtoName[k]));
    if (!FileExists(path)) return;
    p->SetFileName(path);
    p->SetWait(false);
    p->Open();
  });
}

void PlayQuietly(tk::MediaPlayer* p) {
  Quietly([p] { p->Play(); });
}

}  // namespace

void CreateSoundPlayers(TZashiki& z) {
  z.MPly1 = z.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  z.MPly2 = z.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  z.MPly3 = z.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  z.MPly4 = z.Own<tk::MediaPlayer>(tk::MediaKind::Music);
}

void TZashiki::Sound() {
  tk::SetMediaFileReader(ReadFileBytes);  // a pipe or a huge file named as a sound is refused
  for (tk::MediaPlayer* p : {MPly1, MPly2, MPly3, MPly4}) p->SetVisible(false);
  OtoName[1] = "\\yomu.wav";
  oto1(1);
  OtoName[2] = "\\Ta.wav";
  oto2(2);
  OtoName[3] = "\\koma.wav";
  oto3(3);
  OtoName[4] = "\\open.wav";
  OtoName[5] = "\\close.wav";
  OtoName[6] = "\\error.wav";
  oto4();
  song4();
}

void TZashiki::oto1(int k) { LoadCue(*this, MPly1, k); }
void TZashiki::oto2(int k) { LoadCue(*this, MPly2, k); }
void TZashiki::oto3(int k) { LoadCue(*this, MPly3, k); }

void TZashiki::oto4() {
  Quietly([this] {
    MPly4->Close();
    std::string path = ToUtf8(MusicFile);
    if (!FileExists(path)) {
      path = Dir("\\音源\\こんぺいとう.rmi");
      MusicFile = sj(path);
    }
    if (!FileExists(path)) return;
    MPly4->SetFileName(path);
    MPly4->SetWait(true);
    MPly4->Open();
  });
}

void TZashiki::song1() { PlayQuietly(MPly1); }
void TZashiki::song2() { PlayQuietly(MPly2); }
void TZashiki::song3() { PlayQuietly(MPly3); }
void TZashiki::song4() { PlayQuietly(MPly4); }

void TZashiki::N4Click(Object*) {
  // Cancelling keeps the current music, which is still reloaded and played from its start.
  if (std::optional<std::string> chosen = tk::RunOpenFileDialog(Dir("\\音源")))
    MusicFile = sj(*chosen);
  oto4();
  song4();
}

void TZashiki::N24Click(Object*) {
  MusicSign = -MusicSign;
  if (MusicSign < 0)
    Quietly([this] { MPly4->Stop(); });
  else
    song4();
}

void KeepMusicGoing(TZashiki& z) {
  if (z.MusicSign > 0 && z.MPly4->Mode() == tk::MediaMode::Stopped) z.song4();
}

void CloseSoundPlayers(TZashiki& z) {
  for (tk::MediaPlayer* p : {z.MPly1, z.MPly2, z.MPly3, z.MPly4}) Quietly([p] { p->Close(); });
}
