#pragma once
// The four audio players of the main window: the reader's cue and the results chimes, the
// take sound, the card sound, and the background music.

#include "game/array.h"
#include "toolkit/media_player.h"
#include "toolkit/text.h"

class TZashiki;

class SoundPlayers {
 public:
  explicit SoundPlayers(TZashiki& window) : z(window) {}

  tk::MediaPlayer* MPly1 = nullptr;
  tk::MediaPlayer* MPly2 = nullptr;
  tk::MediaPlayer* MPly3 = nullptr;
  tk::MediaPlayer* MPly4 = nullptr;
  Array<Text, 1, 40> OtoName;  // the cue files by slot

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

 private:
  TZashiki& z;
};

// Creates the four players, all closed; Sound() loads them at start-up.
void CreateSoundPlayers(TZashiki& z);
// The music keep-alive of the reading timer: while music is on, plays it again once it
// has stopped, which loops it for as long as the timer runs.
void KeepMusicGoing(TZashiki& z);
// Closes all four players, which stops every sound.
void CloseSoundPlayers(TZashiki& z);
