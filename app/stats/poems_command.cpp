/*
 * Builds the whole table of a hundred poems as one string in memory, then hands it to standard
 * output in a single write.
 */
#include "app/stats/poems_command.h"

#include <cstdio>

#include "app/launcher/options.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poem_romaji.h"
#include "game/poems.h"
#include "records/csv_field.h"

namespace {

// A verse as UTF-8 with its phrases apart, without the spaces that end the last one.
std::string Verse(const Text& verse) {
  std::string out = ToUtf8(verse);
  // An ideographic space is three bytes in UTF-8, so the loop cuts its whole size at a time.
  const std::string space = "\u3000";
  while (out.ends_with(space)) out.resize(out.size() - space.size());
  return out;
}

}  // namespace

std::string PoemsCsv() {
  std::string out =
      "poem,poet,upper,lower,upper_kana,lower_kana,upper_recited,kimariji_upper,"
      "kimariji_lower,upper_romaji,lower_romaji\n";
  for (int n = 1; n <= 100; ++n) {
    const PoemKana& k = KanaOf(n);
    // The fields must stay in the order of the header's eleven names.
    for (const std::string& field :
         {std::to_string(n), ToUtf8(k.poet), Verse(UtaInit(n, 1)), Verse(UtaInit(n, 2)),
          Verse(k.upper), Verse(k.lower), Verse(k.recited), ToUtf8(UpperKimariji(n)),
          ToUtf8(LowerKimariji(n)), UpperRomaji(n), LowerRomaji(n)})
      out += CsvField(field) + ",";
    // Turns the comma after the last field into the line end.
    out.back() = '\n';
  }
  return out;
}

int PrintPoems() {
  std::string csv = PoemsCsv();
  return FinishStandardOutput(std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size());
}
