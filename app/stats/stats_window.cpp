// The statistics window: the player drop-down, the poem table and the progress chart.
#include "app/stats/stats_window.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/common/build.h"
#include "app/stats/confused_pairs.h"
#include "app/stats/poem_cells.h"
#include "app/stats/stats_layout.h"
#include "app/stats/stats_window_keys.h"
#include "app/stats/study.h"
#include "game/options.h"
#include "game/weak_poems.h"
#include "records/study_history.h"
#include "toolkit/accessible.h"
#include "toolkit/translation.h"

namespace {

// The game's own look: the window's dark green, the panels' lighter one, silver brush
// writing, the cards' white, the blue of a right take and the red of the computer's.
constexpr tk::Color kWindowGreen = 0x003333;
constexpr tk::Color kPanelGreen = 0x004040;
constexpr tk::Color kGrid = 0x5F7F7F;

// The first phrase of a verse: up to its first ideographic space.
Text FirstPhrase(const Text& verse) {
  // Counts characters, not bytes: each takes two bytes in Text, so a space found at k = 5 gives
  // the first 10 bytes. The empty character past the end stops the loop for a verse without a
  // space, which is then returned whole.
  for (int k = 0;; ++k) {
    Text c = Chr(verse, k);
    if (c.empty() || c == kZenkakuSpace) return verse.substr(0, static_cast<std::size_t>(2 * k));
  }
}

// The day a poem is next due, "YYYY-MM-DD"; a new poem sorts last.
tk::TableCell NextReview(const PoemMemory& m) {
  // Each cell pairs the text shown with the number it sorts by. The largest double puts poems not
  // yet met behind every real day number.
  if (!m.met) return {sj(Tr("Statistics", "未習")), std::numeric_limits<double>::max()};
  int due = DueDay(m);
  return {sj(DayText(due).c_str()), static_cast<double>(due)};
}

// Makes one row per poem in the order of the review plan, which is the order shown until the
// player sorts by a header. The cells must follow the column order set in the constructor, and the
// first must stay the plain poem number, because PoemTableChoose reads it back.
std::vector<std::vector<tk::TableCell>> PoemRows(const ::PoemTable& uta, const PoemHistories& h,
                                                 const PoemMemories& memories, int today) {
  std::vector<std::vector<tk::TableCell>> rows;
  Array<int, 1, 100> order = PlanReviews(memories, today).order;
  for (int k = 1; k <= 100; ++k) {
    int p = order[k];
    const PoemHistory& s = h[p];
    auto count = [](int n) { return tk::TableCell{IntText(n), static_cast<double>(n)}; };
    // A poem never taken in a known time sorts as the slowest.
    tk::TableCell mean{Text(), std::numeric_limits<double>::max()};
    // The text is rounded but the sort key is not: means of 2.31 and 2.34 both show 2.3 and still
    // sort apart. Without a timed take the cell stays blank.
    if (s.timed > 0) mean = {Fmt("%.1f", MeanSeconds(s)), MeanSeconds(s)};
    // The kimariji practice's mean from the decisive syllable, a guess counting negative.
    tk::TableCell fromKimariji{Text(), std::numeric_limits<double>::max()};
    // The plus in the format writes the sign of positive means too, so 0.35 shows as +0.35 beside
    // -0.12 for a take before the decisive syllable.
    if (s.kimarijiTimed > 0)
      fromKimariji = {Fmt("%+.2f", MeanKimarijiSeconds(s)), MeanKimarijiSeconds(s)};
    rows.push_back({count(p), UpperVerseCell(p, FirstPhrase(uta[p][1])), count(s.read),
                    count(s.taken), count(s.other), mean, count(s.wrong), PoetCell(p),
                    KimarijiCell(p), KimarijiRomajiCell(p), NextReview(memories[p]), fromKimariji});
  }
  return rows;
}

}  // namespace

TStatsWindow::TStatsWindow(tk::Form& owner, const StudyParts& study, const GameOptions& options,
                           const ::PoemTable& uta, MenuBar& menus)
    : study_(study), options_(options), uta_(uta) {
  SetOwner(&owner);
  SetCaption(sj(Tr("Statistics", "成績表")));
  SetColor(kWindowGreen);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  // The design's size, or as much of it as the screen holds; the player may resize it.
  SetOuterSize(1400, 910);
  // The same limits that StatsWindowPlacesFor clamps to, so the layout is never computed for a
  // size larger than the client area the player can reach.
  SetMinimumClientSize(kMinimumWidth, kMinimumHeight);
  SetScreenCentred(true);
  const tk::Font brush = tk::MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);
  PlayerLabel = Build<tk::Label>(*this, this, {16, 14, 40, 20, brush, Tr("Statistics", "名前")});
  PlayerBox = Build<tk::DropDown>(*this, this,
                                  {64, 10, 200, 26, tk::MakeFont("ＭＳ Ｐゴシック", 14)});
  SummaryLabel = Build<tk::Label>(*this, this, {284, 14, 300, 20, brush, " "});
  // A changed filter shows the chosen player's figures again, as choosing the player does.
  CreateStatsFilters(*this, Filters, 44, brush, On(*this, &TStatsWindow::PlayerBoxChange));
  PoemTable = Build<tk::SortableTable>(*this, this,
                                       {16, 78, 968, 290, tk::MakeFont("ＭＳ Ｐゴシック", 13)});
  PoemTable->SetHeaderFont(tk::MakeFont("ＭＳ Ｐゴシック", 13, true));
  // Twelve columns, in the order in which PoemRows fills its cells. The widths add up to 1026,
  // which leaves 22 of the table's widest 1048 pixels for the scroll bar; a wider column needs
  // kTableWidest raised with it.
  PoemTable->SetColumns({sj(Tr("Statistics", "番号")), sj(Tr("Statistics", "上の句")), sj(Tr("Statistics", "詠まれた")), sj(Tr("Statistics", "取った")), sj(Tr("Statistics", "取られた")),
                         sj(Tr("Statistics", "平均の時間（秒）")), sj(Tr("Statistics", "お手つき")), sj(Tr("Statistics", "作者")), sj(Tr("Statistics", "決まり字")),
                         sj(Tr("Statistics", "ローマ字")), sj(Tr("Statistics", "次の復習")), sj(Tr("Statistics", "決まり字後（秒）"))},
                        {48, 100, 60, 64, 60, 110, 60, 164, 80, 96, 84, 100});  // each whole
  // Columns count from 0: these two are the upper verse and the kimariji.
  PoemTable->AlignLeft(1);
  PoemTable->AlignLeft(8);
  Chart = Build<tk::HistoryChart>(*this, this, {16, 376, 968, 296});
  ChosenPoem = std::make_unique<PoemView>(*this, this, 996, 78, 308, 756);
  tk::ChartLook look;
  look.background = kPanelGreen;
  look.plot = tk::clWindow;
  look.text = tk::clSilver;
  look.grid = kGrid;
  look.title = tk::MakeFont("ＤＦ祥南行書体W5", 19, true, false, tk::clSilver);
  // Labels and axis titles in plain writing, white on the green: read at a glance.
  look.text = tk::clWhite;
  look.labels = tk::MakeFont("ＭＳ Ｐゴシック", 13, false, false, tk::clWhite);
  look.axisTitles = tk::MakeFont("ＭＳ Ｐゴシック", 14, true, false, tk::clWhite);
  Chart->SetLook(look);
  Chart->SetAxisTitles(sj(Tr("Statistics", "日付")), sj(Tr("Statistics", "取った割合（％）")), sj(Tr("Statistics", "平均の時間（秒）")));
  PairsLabel = Build<tk::Label>(*this, this, {16, 680, 200, 20, brush, Tr("Statistics", "取り違えた歌")});
  PairsTable = Build<tk::SortableTable>(*this, this,
                                        {16, 704, 968, 130, tk::MakeFont("ＭＳ Ｐゴシック", 13)});
  PairsTable->SetHeaderFont(tk::MakeFont("ＭＳ Ｐゴシック", 13, true));
  SetConfusedPairColumns(PairsTable);
  CloseButton = Build<tk::Button>(*this, this,
                                  {884, 842, 100, 28, tk::MakeFont("ＭＳ Ｐゴシック", 13), Tr("Statistics", "閉じる"),
                                   {}, [this](tk::Object*) { Close(); }});
  CreateStatsWindowKeys(*this, menus, owner);
  tk::SetAccessibleName(PlayerBox, sj(Tr("Statistics", "名前")), sj(Tr("Statistics", "成績を見る人を選びます。")));
  tk::SetLabelOf(PlayerBox, PlayerLabel);
  tk::SetAccessibleName(PoemTable, sj(Tr("Statistics", "歌ごとの成績")));
  tk::SetAccessibleName(Chart, sj(Tr("Statistics", "上達のグラフ")));
  // The describer reads ChartSummary when it is asked, so ShowPlayer only has to replace the
  // string to keep the description in step with the chart.
  tk::SetAccessibleDescriber(Chart, [this] { return ChartSummary; });
  tk::SetAccessibleName(PairsTable, sj(Tr("Statistics", "取り違えた歌の一覧")));
  tk::SetAccessibleName(CloseButton, sj(Tr("Statistics", "閉じる")), sj(Tr("Statistics", "成績表を閉じます。")));
  PlayerBox->OnChange = On(*this, &TStatsWindow::PlayerBoxChange);
  PoemTable->OnChoose = On(*this, &TStatsWindow::PoemTableChoose);
  // Set after all the parts are built, since Arrange uses every one of them through its pointer; a
  // resize handled earlier would meet null pointers.
  OnResize = [this](tk::Object*) { Arrange(); };
  // StudyParts::StatsItemClick fills the window through Refresh before it shows it.
  Hide();
}

// Replaces the constructor's places by those for the present client size. A height of 878 gives
// back the designed heights: 290 for the poems, 296 for the chart and 130 for the pairs. A width
// of 1300 leaves 1256 for table and view, so the view narrows to 256 and the table gets 1000.
void TStatsWindow::Arrange() {
  const StatsWindowPlaces at = StatsWindowPlacesFor(ClientWidth(), ClientHeight());
  auto place = [](tk::Control* c, const Box& b) { c->SetBounds(b.x, b.y, b.w, b.h); };
  place(PoemTable, at.poems);
  place(Chart, at.chart);
  place(PairsLabel, at.pairsLabel);
  place(PairsTable, at.pairs);
  place(CloseButton, at.close);
  ChosenPoem->SetBounds(at.poemView.x, at.poemView.y, at.poemView.w, at.poemView.h);
}

// Runs while the window's own members still exist; they are destroyed only after this body ends.
TStatsWindow::~TStatsWindow() { ReleaseOwned(); }

void TStatsWindow::Refresh() {
  std::vector<Text> names;
  if (study_.Study) names = study_.Study->Players();
  int selected = names.empty() ? -1 : 0;
  // Read before SetItems replaces the list. A name already selected is kept over a refresh, and
  // player A's name from the options counts only when nothing is selected. If the wanted name is
  // not in the record, the first one stays selected; with no names the index is -1.
  Text wanted = PlayerBox->ItemIndex() >= 0 ? PlayerBox->Selected() : options_.NameA;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (names[i] == wanted) selected = i;
  PlayerBox->SetItems(names, selected);
  ShowPlayer(selected >= 0 ? names[selected] : Text());
}

void TStatsWindow::PlayerBoxChange(tk::Object*) { ShowPlayer(PlayerBox->Selected()); }

void TStatsWindow::PoemTableChoose(tk::Object*) {
  int row = PoemTable->ChosenRow();
  // The row's place says nothing about the poem, since the rows stand in review order or as
  // sorted, so the number is taken from column 0. A negative row means that none is chosen.
  if (row >= 0) ChosenPoem->ShowPoem(std::stoi(PoemTable->CellText(row, 0)));
}

// Refills both tables, the summary, the chart and its description for one player, reading the
// filters afresh on each call. With an empty name or no open record the containers stay empty, and
// the same steps then show the empty state.
void TStatsWindow::ShowPlayer(const Text& name) {
  StudyFilter filter = Filters.Chosen();
  PoemHistories histories;
  PoemMemories memories;
  std::vector<MatchRecord> matches;
  std::vector<ConfusedPair> pairs;
  int today = 0;
  if (study_.Study && !name.empty()) {
    histories = study_.Study->HistoriesOf(name, filter);
    // Takes no filter: the review order and the next review days rest on these memories and stay
    // the same whichever matches are chosen.
    memories = study_.Study->MemoriesOf(name);
    matches = study_.Study->MatchesOf(name, filter);
    pairs = study_.Study->ConfusedPairsOf(name, filter, kShownPairs);
    today = study_.Study->Today();
  }
  PoemTable->SetRows(PoemRows(uta_, histories, memories, today));
  PairsTable->SetRows(ConfusedPairRows(pairs, uta_));

  int readings = 0;
  for (int p = 1; p <= 100; ++p) readings += histories[p].read;
  int finished = 0;
  for (const MatchRecord& m : matches) finished += m.finished;
  SummaryLabel->SetCaption(
      name.empty()
          ? sj(Tr("Statistics", "まだ記録がありません"))
          : sj(FillIn(Tr("Statistics", "対戦 %1 回（終えた %2 回）　詠み %3 回"),
                      {std::to_string(matches.size()), std::to_string(finished),
                       std::to_string(readings)})));

  std::vector<HistoryPoint> history = HistoryPoints(matches);
  // A day written YYYY-MM-DD has 10 characters, so a longer label on the first point means one
  // point per match instead of one per day.
  bool byMatch = !history.empty() && history.front().when.size() > 10;
  // Compares the day part of the first and last points only, which relies on the points standing
  // in order of time.
  bool oneDay = byMatch && history.front().when.substr(0, 10) == history.back().when.substr(0, 10);
  tk::ChartLine share{sj(Tr("Statistics", "取った割合（％）")), tk::clBlue, {}};
  tk::ChartLine seconds{sj(Tr("Statistics", "平均の時間（秒）")), tk::clRed, {}};
  for (const HistoryPoint& h : history) {
    share.points.push_back({h.when, h.takenPercent});
    seconds.points.push_back({h.when, h.meanSeconds});
  }
  // The name stays in the record's own bytes.
  Chart->SetTitle(name.empty() ? sj(Tr("Statistics", "上達の記録"))
                               : FillIn(sj(Tr("Statistics", "%1 の上達")), {name}));
  Chart->SetLines(share, seconds, oneDay);
  ChartSummary =
      history.empty()
          ? sj(Tr("Statistics", "まだ点がありません。"))
          : FillIn(sj(byMatch ? Tr("Statistics", "対戦ごとに %1 点。最後は %2、取った割合 %3 ％。")
                              : Tr("Statistics", "日ごとに %1 点。最後は %2、取った割合 %3 ％。")),
                   {std::to_string(history.size()), history.back().when,
                    Fmt("%.0f", history.back().takenPercent)});
}
