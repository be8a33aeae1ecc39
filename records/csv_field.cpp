/*
 * Quotes a CSV field only when needed: a"b becomes "a""b", while an empty field stays empty.
 */
#include "records/csv_field.h"

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}
