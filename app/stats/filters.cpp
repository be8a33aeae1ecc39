/*
 * Builds a row of labelled drop-downs and turns their selected positions into a StudyFilter. The
 * boxes are created first and stored through pointers into StatsFilters; until then they are null
 * and the filter cannot be read. Filter values come from item positions, not captions, so the
 * order of the items must match the numbers used here.
 */
#include "app/stats/filters.h"

#include <string>
#include <vector>

#include "app/common/build.h"
#include "game/options.h"
#include "toolkit/accessible.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

namespace {

// Days by position in the period box, so 30 days is item 2; a new period needs an entry here, an
// item there and a higher bound in the range check.
constexpr int kPeriods[] = {0, 7, 30};

// Each marked with TrNoop("Statistics", ...).
std::vector<Text> Items(std::initializer_list<const char*> utf8) {
  std::vector<Text> items;
  for (const char* s : utf8) items.push_back(sj(Tr("Statistics", s)));
  return items;
}

}  // namespace

StudyFilter StatsFilters::Chosen() const {
  StudyFilter f;
  // A negative index counts as the first item, which is 0 and takes every match.
  f.strength = std::max(0, StrengthBox->ItemIndex());
  f.quizForm = std::max(0, QuizFormBox->ItemIndex());
  f.opponent = std::max(0, OpponentBox->ItemIndex());
  // Shifted by one, unlike the boxes above: every practice is -1 and ふつう is 0.
  f.practice = PracticeBox->ItemIndex() - 1;  // the first item: every practice
  int period = PeriodBox->ItemIndex();
  f.periodDays = period >= 0 && period < 3 ? kPeriods[period] : 0;
  return f;
}

void CreateStatsFilters(tk::Form& window, StatsFilters& f, int top, const tk::Font& labels,
                        const tk::Notify& changed) {
  const char* all = TrNoop("Statistics", "すべて");
  std::vector<Text> strengths = Items({all});
  // Strength t lands at index t, behind the item for all, so the index serves as the strength
  // itself.
  for (int t = 1; t <= 6; ++t) strengths.push_back(TsuyosaShownName(t));
  const struct {
    tk::DropDown** box;
    std::string caption;
    std::string name;  // the box's own, where a reader asks for it
    std::vector<Text> items;
    int width;
    int englishLabel;  // the English caption's room: wider than the Japanese one's 36
  } rows[] = {
      {&f.StrengthBox, Tr("Statistics", "強さ"), Tr("Statistics", "強さで絞る"), strengths, 110, 68},
      {&f.QuizFormBox, Tr("Statistics", "形式"), Tr("Statistics", "出題の形式で絞る"),
       Items({all, TrNoop("Statistics", "上の句→下の句"), TrNoop("Statistics", "下の句→上の句"),
              TrNoop("Statistics", "決まり字（上の句）"), TrNoop("Statistics", "決まり字（下の句）")}),
       160, 36},
      {&f.OpponentBox, Tr("Statistics", "相手"), Tr("Statistics", "相手で絞る"),
       Items({all, TrNoop("Statistics", "コンピュータ"), TrNoop("Statistics", "二人で対戦")}), 120,
       68},
      {&f.PracticeBox, Tr("Statistics", "練習"), Tr("Statistics", "練習の種類で絞る"),
       Items({all, TrNoop("Statistics", "ふつう"), TrNoop("Statistics", "苦手な歌"),
              TrNoop("Statistics", "決まり字")}),
       100, 68},
      {&f.PeriodBox, Tr("Statistics", "期間"), Tr("Statistics", "期間で絞る"),
       Items({all, TrNoop("Statistics", "7日"), TrNoop("Statistics", "30日")}), 80, 52},
  };
  const bool english = tk::LanguageInUse() == Language::English;
  int x = 16;
  for (const auto& r : rows) {
    const int room = english ? r.englishLabel : 36;
    auto* label = Build<tk::Label>(window, &window, {x, top + 4, room, 20, labels, r.caption});
    if (english) label->SetRoom(room);  // a wider face is condensed, never over its box
    // In Japanese the first label starts at 16 and its box at 16 + 36 + 4 = 56; the next label
    // follows at 56 + 110 + 16 = 182. In English the wider label moves them to 88 and 214.
    x += room + 4;
    *r.box = Build<tk::DropDown>(window, &window,
                                 {x, top, r.width, 26, tk::MakeFont("ＭＳ Ｐゴシック", 13)});
    (*r.box)->SetItems(r.items, 0);
    (*r.box)->OnChange = changed;
    tk::SetAccessibleName(*r.box, sj(r.name));
    tk::SetLabelOf(*r.box, label);
    x += r.width + 16;
  }
}
