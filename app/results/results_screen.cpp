// The results screen: the place of this match, the proposed name, merging into the
// ranking, saving, erasing everything, and the way back to a new game.
#include <ctime>
#include <string>
#include <vector>

#include "app/common/local_time.h"
#include "app/main.h"
#include "records/ranking.h"
#include "records/record_format.h"
#include "toolkit/dialogs.h"
#include "toolkit/translation.h"

void ResultsScreen::SBtnResClick(Object*) {
  ResLD();
  z.sounds.oto1(4);
  z.sounds.song1();
  z.timers.TimerP->SetInterval(0);
  const std::tm now = LocalNow();
  z.results.ResDate = ResDateText(now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  PConRes->SetActivePage(TSheetEnt);
  PanelResult->Show();
  const MatchState& m = z.match.State();
  int total = m.PointA + m.PointB;
  if (total >= 0) {
    int place = PlaceOf(z.results.Seiseki, total);
    LabelDay->SetCaption(LabelDayText(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_wday));
    EditN->SetText(ProposedName(z.options.Taisen, z.options.NameA, m.HitA, z.options.NameB,
                                m.HitB, Strength(z.options.Tsuyosa).Name()));
    EditN->SetFocus();
    LabelPoint->SetCaption(IntText(total));
    LabelOder->SetCaption(sj(FillIn(Tr("Results", "第 %1 位"), {std::to_string(place)})));
  }
  Disp();
}

void ResultsScreen::PConResChange(Object*) {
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
  const MatchState& m = z.match.State();
  Tseiseki result;
  result.Name = name;
  result.Hit = m.HitA + m.HitB;
  result.Miss = m.MissA + m.MissB;
  result.Point = m.PointA + m.PointB;
  result.DateText = z.results.ResDate;
  MergeMatch(z.results.Seiseki, result);
  // The totals are cleared, so a later merge of this match adds a row of 0 points that
  // sorts to the merge slot and touches no stored result, erased or not.
  z.match.ClearTotals();
  RankingLines(z.results.Seiseki, z.results.ResLine);
}

void ResultsScreen::Disp() {
  std::vector<Text> lines;
  lines.reserve(100);
  for (int m = 1; m <= 100; ++m) lines.push_back(z.results.ResLine[m]);
  MemoR->SetLines(lines);  // one layout for the whole list, opened at its first line
}

void ResultsScreen::BtnSaveClick(Object*) {
  Order();
  ResSV();
}

void ResultsScreen::StaticTextRClick(Object*) { SBtnGomi->Show(); }

void ResultsScreen::SBtnGomiClick(Object*) {
  SBtnGomi->Hide();
  if (!tk::Confirm(sj(Tr("Results", "えっ！本当に過去の記録を全部消すのですか！？")),
                   sj(Tr("Results", "確認"))))
    return;
  EraseAll(z.results.Seiseki);
  for (int m = 1; m <= 100; ++m) z.results.ResLine[m].clear();
  ResSVErased();
}

void ResultsScreen::BtnReturnClick(Object* Sender) {
  PanelResult->Hide();
  z.sounds.oto1(5);
  z.sounds.song1();
  // The new game below ends any match, so the timer only keeps the music going: at the
  // strength's pace, not a practice's own.
  z.timers.TimerP->SetInterval(z.match.Interval());
  z.side.BtnHudaClick(Sender);
  z.sounds.oto1(1);
}
