// What the match tells the window to show, drawn through the panels that own the controls.
#include "app/match/match_screen.h"

#include <chrono>

#include "app/board/board_area.h"
#include "app/board/side_panel.h"
#include "app/match/score_strip.h"
#include "app/match/timers.h"
#include "app/results/results_panel.h"
#include "app/sound/sound.h"
#include "app/stats/study.h"
#include "app/voice/voice_parts.h"
#include "game/options.h"
#include "game/score.h"
#include "game/strength.h"

// Drops any reading held back by ShowSyllables before the new verse is drawn, so that an old one
// is not left waiting behind it.
void MatchScreen::ShowVerse(int slot) {
  p_.voice.HiddenReading.reset();
  p_.side.Ques(slot);
  p_.voice.SpeakShownVerse(slot);
}

void MatchScreen::ShowGauge(int tick) { p_.strip.Life(tick); }

void MatchScreen::ClearGauge() { p_.strip.ClearGauge(); }

void MatchScreen::ShowTick(int tick) { p_.strip.ShowTime(tick); }

// The indexes pick the verse in the poem's row: NewGame::Deal sets AnsIdx 2 and QuesIdx 1 for an
// odd Keisiki, so the lower verse is passed as the answer and the upper as the question; an even
// one swaps them.
void MatchScreen::ShowAnswer(int poem) {
  p_.strip.ShowAnswer(p_.poems[poem][p_.options.AnsIdx], p_.poems[poem][p_.options.QuesIdx]);
  p_.voice.ShowHiddenVerse(poem);
}

void MatchScreen::MarkTaken(int slot, bool byComputer) { p_.board.MarkTaken(slot, byComputer); }

void MatchScreen::MarkWrongTouch(int slot, Player player) { p_.board.MarkWrongTouch(slot, player); }

void MatchScreen::ShowScore(Taker who, int cards, int points) {
  p_.strip.ShowScore(who, cards, points);
}

void MatchScreen::ShowReadingNumber(int position) { p_.side.ShowReadingNumber(position); }

void MatchScreen::ShowStrength(int tsuyosa) {
  p_.strip.ShowStrengthName(Strength(tsuyosa).ShownName());
}

void MatchScreen::AddToLog(const std::vector<LogEntry>& entries) {
  std::vector<Text> lines;  // written to the log in one step
  for (const LogEntry& e : entries)
    for (const Text& line : OteEntry(e.number, e.mark, p_.poems[e.poem][1], p_.poems[e.poem][2]))
      lines.push_back(line);
  p_.results.AddToWrongTouchLog(lines);
}

void MatchScreen::TouchSound() { p_.sounds.song2(); }

void MatchScreen::CardSound() { p_.sounds.song3(); }

// The period is asked of the match at each call, so a changed one takes effect the next time the
// timer is run.
void MatchScreen::RunTimer() { p_.timers.RunReadingTimer(p_.match.TimerPeriodMs()); }

void MatchScreen::StopTimer() { p_.timers.StopReadingTimer(); }

void MatchScreen::MatchRecorded() { p_.study.RefreshShownStats(); }

void MatchScreen::ShowResults() { p_.results.SBtnResClick(nullptr); }

// A reading is held back only when the voice hides the reader and no kimariji is to be marked: it
// is then kept in HiddenReading and the reader is blanked. With markKimariji set it is drawn even
// while the voice hides the reader, and nothing stays held back.
void MatchScreen::ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) {
  p_.voice.HiddenReading.reset();
  if (!markKimariji && p_.voice.HidesReader()) {
    p_.voice.HiddenReading = reading;
    p_.side.ClearReader();
  } else {
    p_.side.DrawPracticeReader(reading, shown, markKimariji);
  }
}

void MatchScreen::ReadingCue() { p_.sounds.song1(); }

// Only the difference between two values means anything, as the clock's starting point is
// arbitrary; it never runs backwards when the system time is changed.
long long SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
