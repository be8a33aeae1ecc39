// The sound procedures: loading the cue slots and the music, playing them, choosing the
// music and switching it. Every sound operation swallows its failure: a missing or
// unplayable file only means silence.
#include "app/sound/sound.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/options.h"
#include "records/file_io.h"
#include "toolkit/file_dialog.h"

namespace {

// A sound that cannot be read, opened or played is silence: the file readers and the
// players raise runtime errors for those, and a missing cue is not worth a box. Any other
// error is a fault of the game and goes to the error box.
void Quietly(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::runtime_error&) {
  }
}

void PlayQuietly(tk::MediaPlayer* p) {
  Quietly([p] { p->Play(); });
}

}  // namespace

void SoundPlayers::Create() {
  MPly1 = form_.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  MPly2 = form_.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  MPly3 = form_.Own<tk::MediaPlayer>(tk::MediaKind::Cue);
  MPly4 = form_.Own<tk::MediaPlayer>(tk::MediaKind::Music);
}

// Loads cue slot k into player p; the player stays closed when the file is missing.
void SoundPlayers::LoadCue(tk::MediaPlayer* p, int k) {
  Quietly([&] {
    p->Close();
    const std::string path = folder_.Dir("\\音源" + ToUtf8(OtoName[k]));
    if (!FileExists(path)) return;
    p->SetFileName(path);
    p->SetWait(false);
    p->Open();
  });
}

void SoundPlayers::Sound() {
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

void SoundPlayers::oto1(int k) { LoadCue(MPly1, k); }
void SoundPlayers::oto2(int k) { LoadCue(MPly2, k); }
void SoundPlayers::oto3(int k) { LoadCue(MPly3, k); }

void SoundPlayers::oto4() {
  Quietly([this] {
    MPly4->Close();
    std::string path = ToUtf8(options_.MusicFile);
    if (!FileExists(path)) {
      path = folder_.Dir("\\音源\\こんぺいとう.rmi");
      options_.MusicFile = sj(path);
    }
    if (!FileExists(path)) return;
    MPly4->SetFileName(path);
    MPly4->SetWait(true);
    MPly4->Open();
  });
}

void SoundPlayers::song1() { PlayQuietly(MPly1); }
void SoundPlayers::song2() { PlayQuietly(MPly2); }
void SoundPlayers::song3() { PlayQuietly(MPly3); }
void SoundPlayers::song4() { PlayQuietly(MPly4); }

void SoundPlayers::N4Click(tk::Object*) {
  // Cancelling keeps the current music, which is still reloaded and played from its start.
  if (std::optional<std::string> chosen = tk::RunOpenFileDialog(folder_.Dir("\\音源")))
    options_.MusicFile = sj(*chosen);
  oto4();
  song4();
}

void SoundPlayers::N24Click(tk::Object*) {
  options_.MusicSign = -options_.MusicSign;
  if (options_.MusicSign < 0)
    Quietly([this] { MPly4->Stop(); });
  else
    song4();
}

void SoundPlayers::KeepMusicGoing() {
  if (options_.MusicSign > 0 && MPly4->Mode() == tk::MediaMode::Stopped) song4();
}

void SoundPlayers::CloseAll() {
  for (tk::MediaPlayer* p : {MPly1, MPly2, MPly3, MPly4})
    Quietly([p] { p->Close(); });
}
