// The statistics window: the player drop-down, the poem table and the progress chart.
#include "app/stats/stats_window.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/common/build.h"
#include "app/main.h"
#include "game/weak_poems.h"
#include "toolkit/key_shortcut.h"

namespace {

// The game's own look: the window's dark green, the panels' lighter one, silver brush
// writing, the cards' white, the blue of a right take and the red of the computer's.
constexpr tk::Color kWindowGreen = 0x003333;
constexpr tk::Color kPanelGreen = 0x004040;
constexpr tk::Color kGrid = 0x5F7F7F;

// The first phrase of a verse: up to its first ideographic space.
Text FirstPhrase(const Text& verse) {
  for (int k = 0;; ++k) {
    Text c = Chr(verse, k);
    if (c.empty() || c == kZenkakuSpace) return verse.substr(0, static_cast<std::size_t>(2 * k));
  }
}

std::vector<std::vector<tk::TableCell>> PoemRows(const TZashiki& z, const PoemHistories& h) {
  std::vector<std::vector<tk::TableCell>> rows;
  Array<int, 1, 100> order = WeakestFirst(h);
  for (int k = 1; k <= 100; ++k) {
    int p = order[k];
    const PoemHistory& s = h[p];
    auto count = [](int n) { return tk::TableCell{IntText(n), static_cast<double>(n)}; };
    // A poem never taken sorts as the slowest.
    tk::TableCell mean{Text(), std::numeric_limits<double>::max()};
    if (s.taken > 0) mean = {Fmt("%.1f", MeanTick(s)), MeanTick(s)};
    rows.push_back({count(p), {FirstPhrase(z.Uta[p][1]), std::nan("")}, count(s.read),
                    count(s.taken), count(s.other), mean, count(s.wrong)});
  }
  return rows;
}

}  // namespace

TStatsWindow::TStatsWindow(TZashiki& owner) : Zashiki(owner) {
  SetOwner(&owner);
  SetCaption(sj("成績表"));
  SetColor(kWindowGreen);
  SetFont(tk::MakeFont("ＭＳ Ｐゴシック", 12));
  SetOuterSize(780, 700);
  SetScreenCentred(true);
  const tk::Font brush = tk::MakeFont("ＤＦＰ行書体", 16, false, false, tk::clSilver);
  PlayerLabel = Build<tk::Label>(*this, this, {16, 14, 40, 20, brush, "名前"});
  PlayerBox = Build<tk::DropDown>(*this, this,
                                  {64, 10, 200, 26, tk::MakeFont("ＭＳ Ｐゴシック", 14)});
  SummaryLabel = Build<tk::Label>(*this, this, {284, 14, 300, 20, brush, " "});
  PoemTable = Build<tk::SortableTable>(*this, this,
                                       {16, 46, 740, 316, tk::MakeFont("ＭＳ Ｐゴシック", 13)});
  PoemTable->SetHeaderFont(tk::MakeFont("ＭＳ Ｐゴシック", 13, true));
  PoemTable->SetColumns({sj("番号"), sj("上の句"), sj("詠まれた"), sj("取った"), sj("取られた"),
                         sj("平均の時間"), sj("お手つき")},
                        {52, 200, 84, 84, 84, 96, 84});
  Chart = Build<tk::ProgressChart>(*this, this, {16, 372, 740, 300});
  tk::ChartLook look;
  look.background = kPanelGreen;
  look.plot = tk::clWindow;
  look.text = tk::clSilver;
  look.grid = kGrid;
  look.title = tk::MakeFont("ＤＦ祥南行書体W5", 19, true, false, tk::clSilver);
  look.labels = tk::MakeFont("ＤＦＰ行書体", 14, false, false, tk::clSilver);
  Chart->SetLook(look);
  Chart->SetAxisTitles(sj("対戦"), sj("得点"), sj("平均の時間"));
  PlayerBox->OnChange = On(*this, &TStatsWindow::PlayerBoxChange);
  // Esc closes it as it closes a panel of the main window.
  Own<tk::KeyShortcut>(this, "Esc")->OnPress = [this](tk::Object*) { Hide(); };
  Hide();
}

TStatsWindow::~TStatsWindow() { ReleaseOwned(); }

void TStatsWindow::Refresh() {
  std::vector<Text> names;
  if (Zashiki.Study) names = Zashiki.Study->Players();
  int selected = names.empty() ? -1 : 0;
  Text wanted = PlayerBox->ItemIndex() >= 0 ? PlayerBox->Selected() : Zashiki.NameA;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (names[i] == wanted) selected = i;
  PlayerBox->SetItems(names, selected);
  ShowPlayer(selected >= 0 ? names[selected] : Text());
}

void TStatsWindow::PlayerBoxChange(tk::Object*) { ShowPlayer(PlayerBox->Selected()); }

void TStatsWindow::ShowPlayer(const Text& name) {
  PoemHistories histories;
  std::vector<MatchProgress> progress;
  if (Zashiki.Study && !name.empty()) {
    histories = Zashiki.Study->HistoriesOf(name);
    progress = Zashiki.Study->ProgressOf(name);
  }
  PoemTable->SetRows(PoemRows(Zashiki, histories));

  int readings = 0;
  for (int p = 1; p <= 100; ++p) readings += histories[p].read;
  SummaryLabel->SetCaption(name.empty() ? sj("まだ記録がありません")
                                        : Fmt("%s%d%s%d%s", sj("終えた対戦 ").c_str(),
                                              static_cast<int>(progress.size()),
                                              sj(" 回　詠み ").c_str(), readings,
                                              sj(" 回").c_str()));

  tk::ChartLine points{sj("得点"), tk::clBlue, {}};
  tk::ChartLine ticks{sj("平均の時間"), tk::clRed, {}};
  for (const MatchProgress& m : progress) {
    points.values.push_back(m.points);
    ticks.values.push_back(m.takes > 0 ? static_cast<double>(m.tickSum) / m.takes
                                       : std::nan(""));
  }
  Chart->SetTitle(name.empty() ? sj("上達の記録") : name + sj(" の上達"));
  Chart->SetLines(points, ticks);
}
