/*
 * Builds a row of five drop-downs and turns their selections into a StudyFilter.
 * CreateStatsFilters must run first, since Chosen reads through the box pointers it fills in.
 * Chosen goes by item positions, not texts, so reordering the items changes what is filtered.
 */
#include "app/stats/filters.h"

#include <vector>

#include "app/common/build.h"
#include "game/options.h"
#include "toolkit/accessible.h"

namespace {

constexpr int kPeriods[] = {0, 7, 30};

std::vector<Text> Items(std::initializer_list<const char*> utf8) {
  std::vector<Text> items;
  for (const char* s : utf8) items.push_back(sj(s));
  return items;
}

}  // namespace

StudyFilter StatsFilters::Chosen() const {
  StudyFilter f;
  // A box with no selection gives a negative index, which counts here as the first item, every
  // match.
  f.strength = std::max(0, StrengthBox->ItemIndex());
  f.quizForm = std::max(0, QuizFormBox->ItemIndex());
  f.opponent = std::max(0, OpponentBox->ItemIndex());
  // Shifted by one because 0 is already the ordinary practice: ふつう at index 1 gives 0, 決まり字 at
  // index 3 gives 2.
  f.practice = PracticeBox->ItemIndex() - 1;  // the first item: every practice
  int period = PeriodBox->ItemIndex();
  f.periodDays = period >= 0 && period < 3 ? kPeriods[period] : 0;
  return f;
}

void CreateStatsFilters(tk::Form& window, StatsFilters& f, int top, const tk::Font& labels,
                        const tk::Notify& changed) {
  std::vector<Text> strengths = Items({"すべて"});
  // すべて holds index 0, so strength t lands at index t and Chosen needs no conversion.
  for (int t = 1; t <= 6; ++t) strengths.push_back(TsuyosaName(t));
  const struct {
    tk::DropDown** box;
    const char* caption;
    const char* name;  // the box's own, where a reader asks for it
    std::vector<Text> items;
    int width;
  } rows[] = {
      {&f.StrengthBox, "強さ", "強さで絞る", strengths, 110},
      {&f.QuizFormBox, "形式", "出題の形式で絞る",
       Items({"すべて", "上の句→下の句", "下の句→上の句", "決まり字（上の句）",
              "決まり字（下の句）"}),
       160},
      {&f.OpponentBox, "相手", "相手で絞る", Items({"すべて", "コンピュータ", "二人で対戦"}), 120},
      {&f.PracticeBox, "練習", "練習の種類で絞る",
       Items({"すべて", "ふつう", "苦手な歌", "決まり字"}), 100},
      {&f.PeriodBox, "期間", "期間で絞る", Items({"すべて", "7日", "30日"}), 80},
  };
  int x = 16;
  // The callback is attached after SetItems, so filling a box cannot call it while later boxes are
  // still null. The second label starts at 16 + 40 + 110 + 16 = 182.
  for (const auto& r : rows) {
    auto* label = Build<tk::Label>(window, &window, {x, top + 4, 36, 20, labels, r.caption});
    x += 40;
    *r.box = Build<tk::DropDown>(window, &window,
                                 {x, top, r.width, 26, tk::MakeFont("ＭＳ Ｐゴシック", 13)});
    (*r.box)->SetItems(r.items, 0);
    (*r.box)->OnChange = changed;
    tk::SetAccessibleName(*r.box, sj(r.name));
    tk::SetLabelOf(*r.box, label);
    x += r.width + 16;
  }
}
