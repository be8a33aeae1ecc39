#pragma once
// The reading timer and the spare 400 ms timer.

#include "toolkit/form.h"
#include "toolkit/timer.h"

class Match;
class NewGame;
class RegistrationPanel;
class SoundPlayers;
class VoiceParts;
struct GameOptions;

class MatchTimers {
 public:
  // The timers are the window's; the reading tick goes to the match, keeps the music going
  // and lets the voice tell its trouble; the first tick deals the first game (the window's
  // FirstTick says whether it is still to come) and puts the registration panel away.
  struct Parts {
    tk::Form& form;
    GameOptions& options;
    Match& match;
    SoundPlayers& sounds;
    VoiceParts& voice;
    RegistrationPanel& registration;
    NewGame& newGame;
    bool& firstTick;
  };
  explicit MatchTimers(const Parts& parts) : p_(parts) {}

  tk::Timer* TimerP = nullptr;
  tk::Timer* TimerBmp = nullptr;

  void Create();

  // The reading tick: app/match/reading_timer.cpp (the rules: game/match.cpp).
  void TimerPTimer(tk::Object* Sender);

  // The reading timer run at the match's period, or stopped.
  void RunReadingTimer(int periodMs) { TimerP->SetInterval(periodMs); }
  void StopReadingTimer() { TimerP->SetInterval(0); }

 private:
  Parts p_;
};
