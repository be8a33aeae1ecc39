// What the match tells the window to show, drawn on its controls.
#include "app/match/match_screen.h"

#include <chrono>

#include "app/board/board_area.h"
#include "app/main.h"
#include "game/reader_layout.h"
#include "game/score.h"

namespace {

// A taken card: two large characters over it, or three frames when the taken-card switch
// is on.
void DrawTakenMark(TZashiki& z, int slot, tk::Color color, const char* first, const char* second) {
  int x0 = (slot - 1) % 10 * z.board.CellW, y0 = (slot - 1) / 10 * z.board.CellH, w = z.board.CellW,
      h = z.board.CellH;
  tk::Canvas& c = z.board.IG->GetCanvas();
  c.SetBrushStyle(tk::BrushStyle::Clear);
  if (z.options.ToriSign > 0) {
    c.SetPenColor(color);
    for (int i = 0; i < 3; ++i) c.Rectangle(x0 + 4 + i, y0 + 4 + i, x0 + w - i, y0 + h - i);
    return;
  }
  c.SetFontName(z.options.FontName);
  c.SetFontSize(38);
  c.SetFontColor(color);
  int x = x0 + RoundHalfEven(w / 8.0);
  c.TextOut(x, y0 + RoundHalfEven(h / 6.0), sj(first));
  c.TextOut(x, y0 + RoundHalfEven(h / 2.0), sj(second));
  c.SetFontColor(tk::clBlack);
}

}  // namespace

void MatchScreen::ShowVerse(int slot) {
  z_.voice.HiddenReading.reset();
  z_.side.Ques(slot);
  z_.voice.SpeakShownVerse(slot);
}

void MatchScreen::ShowGauge(int tick) { z_.strip.Life(tick); }

void MatchScreen::ClearGauge() { ::ClearGauge(z_); }

void MatchScreen::ShowTick(int tick) { z_.strip.LTime->SetCaption(CounterText(tick)); }

void MatchScreen::ShowAnswer(int poem) {
  z_.strip.LblKaitou->SetCaption(z_.Uta[poem][z_.options.AnsIdx]);
  z_.strip.LblQues->SetCaption(z_.Uta[poem][z_.options.QuesIdx]);
  z_.voice.ShowHiddenVerse(poem);
}

void MatchScreen::MarkTaken(int slot, bool byComputer) {
  if (byComputer)
    DrawTakenMark(z_, slot, tk::clRed, "召", "上");
  else
    DrawTakenMark(z_, slot, tk::clBlue, "正", "解");
}

void MatchScreen::MarkWrongTouch(int slot, Player player) {
  int x0 = (slot - 1) % 10 * z_.board.CellW, y0 = (slot - 1) / 10 * z_.board.CellH;
  tk::Canvas& c = z_.board.IG->GetCanvas();
  c.SetBrushStyle(tk::BrushStyle::Clear);
  c.SetPenColor(player == Player::A ? tk::clYellow : tk::clFuchsia);
  c.Rectangle(x0 + 3, y0 + 3, x0 + z_.board.CellW, y0 + z_.board.CellH);
  c.Rectangle(x0 + 4, y0 + 4, x0 + z_.board.CellW - 1, y0 + z_.board.CellH - 1);
}

void MatchScreen::ShowScore(Taker who, int cards, int points) {
  tk::Label* cardsLabel = z_.strip.LblC;
  tk::Label* pointsLabel = z_.strip.LabelTC;
  if (who == Taker::PlayerA) {
    cardsLabel = z_.strip.LblA;
    pointsLabel = z_.strip.LabelTA;
  } else if (who == Taker::PlayerB) {
    cardsLabel = z_.strip.LblB;
    pointsLabel = z_.strip.LabelTB;
  }
  cardsLabel->SetCaption(CounterText(cards));
  pointsLabel->SetCaption(CounterText(points));
}

void MatchScreen::ShowReadingNumber(int position) {
  z_.side.LabelN->SetCaption(CounterText(position));  // "  5", " 40"
}

void MatchScreen::ShowStrength(int tsuyosa) {
  z_.strip.LabelF->SetCaption(Strength(tsuyosa).Name());
}

void MatchScreen::AddToLog(const std::vector<LogEntry>& entries) {
  std::vector<Text> lines;  // written to the log in one step
  for (const LogEntry& e : entries)
    for (const Text& line : OteEntry(e.number, e.mark, z_.Uta[e.poem][1], z_.Uta[e.poem][2]))
      lines.push_back(line);
  z_.resultsScreen.MemoOte->AddLines(lines);
}

void MatchScreen::TouchSound() { z_.sounds.song2(); }

void MatchScreen::CardSound() { z_.sounds.song3(); }

void MatchScreen::RunTimer() { z_.timers.TimerP->SetInterval(z_.match.TimerPeriodMs()); }

void MatchScreen::StopTimer() { z_.timers.TimerP->SetInterval(0); }

void MatchScreen::MatchRecorded() { z_.study.RefreshShownStats(); }

void MatchScreen::ShowResults() { z_.resultsScreen.SBtnResClick(nullptr); }

void MatchScreen::ShowSyllables(const PracticeReading& reading, int shown, bool markKimariji) {
  z_.voice.HiddenReading.reset();
  if (!markKimariji && z_.voice.HidesReader()) {
    z_.voice.HiddenReading = reading;
    ClearReader(z_);
  } else {
    DrawPracticeReader(z_, reading, shown, markKimariji);
  }
}

void MatchScreen::ReadingCue() { z_.sounds.song1(); }

long long SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
