#pragma once
// The four audio players of the main window: the reader's cue and the results chimes, the
// take sound, the card sound, and the background music.

#include <string>

#include "app/common/dir.h"
#include "game/array.h"
#include "toolkit/form.h"
#include "toolkit/media_player.h"
#include "toolkit/text.h"

struct GameOptions;

class SoundPlayers {
 public:
  // The players are owned by the window; the music file and switch are the options'; the
  // sounds are found under the start folder.
  SoundPlayers(tk::Form& form, GameOptions& options, StartFolder folder)
      : form_(form), options_(options), folder_(folder) {}

  tk::MediaPlayer* MPly1 = nullptr;
  tk::MediaPlayer* MPly2 = nullptr;
  tk::MediaPlayer* MPly3 = nullptr;
  tk::MediaPlayer* MPly4 = nullptr;
  Array<Text, 1, 40> OtoName;  // the cue files by slot

  // Creates the four players, all closed; Sound() loads them at start-up.
  void Create();

  // app/sound/sound.cpp.
  void Sound();
  void oto1(int k);
  void oto2(int k);
  void oto3(int k);
  void oto4();
  void song1();
  void song2();
  void song3();
  void song4();
  void N4Click(tk::Object* Sender);
  void N24Click(tk::Object* Sender);

  // The music keep-alive of the reading timer: while music is on, plays it again once it
  // has stopped, which loops it for as long as the timer runs.
  void KeepMusicGoing();
  // Closes all four players, which stops every sound.
  void CloseAll();

 private:
  void LoadCue(tk::MediaPlayer* p, int k);

  tk::Form& form_;
  GameOptions& options_;
  StartFolder folder_;
};
