// The reading timer's handlers: the tick, Start, the next reading and the pause.
#include "app/main.h"
#include "app/sound/sound.h"
#include "app/voice/practice_voice.h"

void MatchTimers::TimerPTimer(Object* Sender) {
  if (z.FirstTick) {
    z.match.PrepareFirstGame();
    if (z.options.MusicSign > 0) z.sounds.song4();
    z.side.BtnHudaClick(Sender);
    z.registration.PanelEnt->Hide();
    z.FirstTick = false;
    TimerP->SetInterval(0);
  }
  KeepMusicGoing(z);
  z.voice.TellTrouble();
  if (!z.match.Tick()) return;
  KeepMusicGoing(z);
  z.match.ComputerTurn();
}

void SidePanel::BtnNextClick(Object*) { z.match.Next(); }

void SidePanel::BtnStartClick(Object*) {
  z.voice.LastSaid = {};  // the reading Start shows is said afresh
  z.voice.ChoosePractice();
  z.match.Start();
}

void ScoreStrip::SpeedButton1Click(Object*) { z.match.TogglePause(); }
