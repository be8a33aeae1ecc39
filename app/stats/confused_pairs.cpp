/*
 * Sets up a five-column table and makes one row per confused pair, in the order the pairs come.
 * The cells of a row must keep the column order: times, poem read, its upper verse, card touched,
 * its lower verse.
 */
#include "app/stats/confused_pairs.h"

#include <cmath>

#include "toolkit/translation.h"

void SetConfusedPairColumns(tk::SortableTable* table) {
  table->SetColumns({sj(Tr("Statistics", "回数")), sj(Tr("Statistics", "番号")), sj(Tr("Statistics", "詠まれた歌（上の句）")), sj(Tr("Statistics", "番号")),
                     sj(Tr("Statistics", "触れた札（下の句）"))},
                    {52, 48, 400, 48, 400});
}

std::vector<std::vector<tk::TableCell>> ConfusedPairRows(
    const std::vector<ConfusedPair>& pairs, const Array<Array<Text, 1, 2>, 1, 100>& poems) {
  std::vector<std::vector<tk::TableCell>> rows;
  auto count = [](int n) { return tk::TableCell{IntText(n), static_cast<double>(n)}; };
  // A poem number outside 1 to 100 gives an empty verse, since the array has no such index.
  auto verse = [&](int poem, int half) {
    return tk::TableCell{poem >= 1 && poem <= 100 ? poems[poem][half] : Text(), std::nan("")};
  };
  for (const ConfusedPair& p : pairs)
    rows.push_back({count(p.times), count(p.readPoem), verse(p.readPoem, 1), count(p.cardPoem),
                    verse(p.cardPoem, 2)});
  return rows;
}
