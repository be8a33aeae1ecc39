// The results screen: the place of this match, the proposed name, merging into the
// ranking, saving, erasing everything, and the way back to a new game.
#include <ctime>
#include <vector>

#include "app/common/local_time.h"
#include "app/main.h"
#include "records/ranking.h"
#include "records/record_format.h"
#include "toolkit/dialogs.h"

void TZashiki::SBtnResClick(Object*) {
  ResLD();
  oto1(4);
  song1();
  TimerP->SetInterval(0);
  const std::tm now = LocalNow();
  ResDate = ResDateText(now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  PConRes->SetActivePage(TSheetEnt);
  PanelResult->Show();
  const MatchState& m = match.State();
  int total = m.PointA + m.PointB;
  if (total >= 0) {
    try {
      int place = PlaceOf(Seiseki, total);
      LabelDay->SetCaption(LabelDayText(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_wday));
      EditN->SetText(ProposedName(Taisen, NameA, m.HitA, NameB, m.HitB, TsuyosaName(Tsuyosa)));
      EditN->SetFocus();
      LabelPoint->SetCaption(IntText(total));
      LabelOder->SetCaption(sj("第 ") + IntText(place) + sj(" 位"));
    } catch (...) {
      // A strength outside the table leaves the rest of the proposal as it was.
    }
  }
  Disp();
}

void TZashiki::PConResChange(Object*) {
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

void TZashiki::Order() {
  Text name = OneLineName(EditN->GetText());
  if (name.empty()) name = "No name";
  MatchState& m = match.State();
  Tseiseki result;
  result.Name = name;
  result.Hit = m.HitA + m.HitB;
  result.Miss = m.MissA + m.MissB;
  result.Point = m.PointA + m.PointB;
  result.DateText = ResDate;
  MergeMatch(Seiseki, result);
  // The totals are cleared, so a later merge of this match adds a row of 0 points that
  // sorts to the merge slot and touches no stored result, erased or not.
  m.PointA = m.HitA = m.MissA = m.PointB = m.HitB = m.MissB = 0;
  for (int m = 1; m <= 101; ++m) ResLine[m] = RankingLine(m, Seiseki[m]);
}

void TZashiki::Disp() {
  std::vector<Text> lines;
  lines.reserve(100);
  for (int m = 1; m <= 100; ++m) lines.push_back(ResLine[m]);
  MemoR->SetLines(lines);  // one layout for the whole list, opened at its first line
}

void TZashiki::BtnSaveClick(Object*) {
  Order();
  ResSV();
}

void TZashiki::StaticTextRClick(Object*) { SBtnGomi->Show(); }

void TZashiki::SBtnGomiClick(Object*) {
  SBtnGomi->Hide();
  if (!tk::Confirm(EraseAllMsg(), sj("確認"))) return;
  EraseAll(Seiseki);
  for (int m = 1; m <= 100; ++m) ResLine[m].clear();
  ResSVErased();
}

void TZashiki::BtnReturnClick(Object* Sender) {
  PanelResult->Hide();
  oto1(5);
  song1();
  TimerP->SetInterval(Interval);
  BtnHudaClick(Sender);
  oto1(1);
}
