#pragma once
// The four audio players of the main window: the reader's cue and the results chimes, the
// take sound, the card sound, and the background music.

#include "toolkit/media_player.h"

class TZashiki;

struct SoundPlayers {
  tk::MediaPlayer* MPly1 = nullptr;
  tk::MediaPlayer* MPly2 = nullptr;
  tk::MediaPlayer* MPly3 = nullptr;
  tk::MediaPlayer* MPly4 = nullptr;
};

// Creates the four players, all closed; Sound() loads them at start-up.
void CreateSoundPlayers(TZashiki& z);
// The music keep-alive of the reading timer: while music is on, plays it again once it
// has stopped, which loops it for as long as the timer runs.
void KeepMusicGoing(TZashiki& z);
// Closes all four players, which stops every sound.
void CloseSoundPlayers(TZashiki& z);
