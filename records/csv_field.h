#pragma once
// One field of a CSV line: as it is, or in double quotes with its quotes doubled when it
// holds a comma, a quote or a line end.
#include <string>

std::string CsvField(const std::string& field);
