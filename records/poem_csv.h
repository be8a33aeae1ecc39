#pragma once
// The poem table as CSV text: one line per poem, upper verse, a comma, lower verse, CR LF.
// Verses hold no comma or quote, so nothing is quoted or escaped.

#include <functional>

#include "toolkit/text.h"

// uta(n, v) is verse v (1 upper, 2 lower) of poem n (1..100).
Text FormatPoemCsv(const std::function<const Text&(int n, int v)>& uta);
