// The reading timer's handlers: the tick, Start, the next reading and the pause.
#include "app/main.h"
#include "app/sound/sound.h"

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
  if (!z.match.Tick()) return;
  KeepMusicGoing(z);
  z.match.ComputerTurn();
}

void SidePanel::BtnNextClick(Object*) { z.match.Next(); }

void SidePanel::BtnStartClick(Object*) {
  z.match.SetPractice(PracticeOf(z));
  z.match.Start();
}

void ScoreStrip::SpeedButton1Click(Object*) { z.match.TogglePause(); }
