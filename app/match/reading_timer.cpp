// The reading timer's handlers: the tick, Start, the next reading and the pause.
#include "app/match/new_game.h"
#include "app/board/side_panel.h"
#include "app/match/score_strip.h"
#include "app/match/timers.h"
#include "app/players/registration_panel.h"
#include "app/sound/sound.h"
#include "app/voice/voice_parts.h"
#include "game/match.h"
#include "game/options.h"

void MatchTimers::TimerPTimer(tk::Object*) {
  if (p_.firstTick) {
    p_.match.PrepareFirstGame();
    if (p_.options.MusicSign > 0) p_.sounds.song4();
    p_.newGame.Begin();
    p_.registration.Close();
    p_.firstTick = false;
    TimerP->SetInterval(0);
  }
  p_.sounds.KeepMusicGoing();
  p_.voice.TellTrouble();
  if (!p_.match.Tick()) return;
  p_.sounds.KeepMusicGoing();
  p_.match.ComputerTurn();
}

void SidePanel::BtnNextClick(tk::Object*) { p_.match.Next(); }

void SidePanel::BtnStartClick(tk::Object*) {
  p_.voice.LastSaid = {};  // the reading Start shows is said afresh
  p_.voice.ChoosePractice();
  p_.match.Start();
}

void ScoreStrip::SpeedButton1Click(tk::Object*) { match_.TogglePause(); }
