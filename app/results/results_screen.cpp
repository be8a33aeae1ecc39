// The results screen: the place of this match, the proposed name, merging into the
// ranking, saving, erasing everything, and the way back to a new game.
#include <ctime>
#include <string>
#include <vector>

#include "app/common/local_time.h"
#include "app/match/new_game.h"
#include "app/match/timers.h"
#include "app/results/results_panel.h"
#include "app/sound/sound.h"
#include "game/match.h"
#include "game/options.h"
#include "game/seiseki.h"
#include "game/strength.h"
#include "records/ranking.h"
#include "records/record_format.h"
#include "toolkit/dialogs.h"
#include "toolkit/translation.h"

void ResultsScreen::SBtnResClick(tk::Object*) {
  ResLD();
  sounds_.oto1(4);
  sounds_.song1();
  timers_.StopReadingTimer();
  const std::tm now = LocalNow();
  results_.ResDate = ResDateText(now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  PConRes->SetActivePage(TSheetEnt);
  PanelResult->Show();
  const MatchState& m = match_.State();
  int total = m.PointA + m.PointB;
  if (total >= 0) {
    int place = PlaceOf(results_.Seiseki, total);
    LabelDay->SetCaption(LabelDayText(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_wday));
    EditN->SetText(ProposedName(options_.Taisen, options_.NameA, m.HitA, options_.NameB,
                                m.HitB, Strength(options_.Tsuyosa).Name()));
    EditN->SetFocus();
    LabelPoint->SetCaption(IntText(total));
    LabelOder->SetCaption(sj(FillIn(Tr("Results", "第 %1 位"), {std::to_string(place)})));
  }
  Disp();
}

void ResultsScreen::PConResChange(tk::Object*) {
  PanelResult->SetWidth(564);
  PConRes->SetWidth(552);
  MemoOte->SetWidth(540);
  MemoR->SetWidth(540);
  if (PConRes->ActivePage() == TSheetEnt) {
    PanelResult->SetWidth(440);
    PConRes->SetWidth(424);
    MemoR->SetWidth(412);
    EditN->SetFocus();
    return;
  }
  Order();
  Disp();
}

void ResultsScreen::Order() {
  Text name = OneLineName(EditN->GetText());
  if (name.empty()) name = "No name";
  const MatchState& m = match_.State();
  Tseiseki result;
  result.Name = name;
  result.Hit = m.HitA + m.HitB;
  result.Miss = m.MissA + m.MissB;
  result.Point = m.PointA + m.PointB;
  result.DateText = results_.ResDate;
  MergeMatch(results_.Seiseki, result);
  // The totals are cleared, so a later merge of this match adds a row of 0 points that
  // sorts to the merge slot and touches no stored result, erased or not.
  match_.ClearTotals();
  RankingLines(results_.Seiseki, results_.ResLine);
}

void ResultsScreen::Disp() {
  std::vector<Text> lines;
  lines.reserve(100);
  for (int m = 1; m <= 100; ++m) lines.push_back(results_.ResLine[m]);
  MemoR->SetLines(lines);  // one layout for the whole list, opened at its first line
}

void ResultsScreen::BtnSaveClick(tk::Object*) {
  Order();
  ResSV();
}

void ResultsScreen::StaticTextRClick(tk::Object*) { SBtnGomi->Show(); }

void ResultsScreen::SBtnGomiClick(tk::Object*) {
  SBtnGomi->Hide();
  if (!tk::Confirm(sj(Tr("Results", "えっ！本当に過去の記録を全部消すのですか！？")),
                   sj(Tr("Results", "確認"))))
    return;
  EraseAll(results_.Seiseki);
  for (int m = 1; m <= 100; ++m) results_.ResLine[m].clear();
  ResSVErased();
}

void ResultsScreen::BtnReturnClick(tk::Object*) {
  PanelResult->Hide();
  sounds_.oto1(5);
  sounds_.song1();
  // The new game below ends any match, so the timer only keeps the music going: at the
  // strength's pace, not a practice's own.
  timers_.RunReadingTimer(match_.Interval());
  newGame_.Begin();
  sounds_.oto1(1);
}
