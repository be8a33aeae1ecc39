// The reading timer's handlers: the tick, Start, the next reading and the pause.
#include "app/main.h"
#include "app/sound/sound.h"

void TZashiki::TimerPTimer(Object* Sender) {
  if (FirstTick) {
    match.State().QuesNo = 1;
    if (MusicSign > 0) song4();
    BtnHudaClick(Sender);
    PanelEnt->Hide();
    FirstTick = false;
    TimerP->SetInterval(0);
    match.State().QuesMax = 40;
  }
  KeepMusicGoing(*this);
  if (!match.ReadingTick()) return;
  KeepMusicGoing(*this);
  match.ComputerTurn();
}

void TZashiki::BtnNextClick(Object*) { match.BtnNextClick(); }

void TZashiki::BtnStartClick(Object*) {
  match.SetPractice(PracticeOf(*this));
  match.BtnStartClick();
}

void TZashiki::SpeedButton1Click(Object*) { match.SpeedButton1Click(); }
