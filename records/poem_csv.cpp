/*
 * Joins both verses of poems 1 to 100 into CSV lines.
 */
#include "records/poem_csv.h"

Text FormatPoemCsv(const std::function<const Text&(int n, int v)>& uta) {
  Text out;
  for (int n = 1; n <= 100; ++n) {
    out += uta(n, 1);
    out += ',';
    out += uta(n, 2);
    out += "\r\n";
  }
  return out;
}
