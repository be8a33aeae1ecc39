// The reading timer's handlers: the tick, Start, the next reading and the pause.
#include "app/main.h"
#include "app/sound/sound.h"

void MatchTimers::TimerPTimer(Object* Sender) {
  if (z.FirstTick) {
    z.match.State().QuesNo = 1;
    if (z.options.MusicSign > 0) z.sounds.song4();
    z.side.BtnHudaClick(Sender);
    z.registration.PanelEnt->Hide();
    z.FirstTick = false;
    TimerP->SetInterval(0);
    z.match.State().QuesMax = z.match.State().Cards;
  }
  KeepMusicGoing(z);
  if (!z.match.ReadingTick()) return;
  KeepMusicGoing(z);
  z.match.ComputerTurn();
}

void SidePanel::BtnNextClick(Object*) { z.match.BtnNextClick(); }

void SidePanel::BtnStartClick(Object*) {
  z.match.SetPractice(PracticeOf(z));
  z.match.BtnStartClick();
}

void ScoreStrip::SpeedButton1Click(Object*) { z.match.SpeedButton1Click(); }
