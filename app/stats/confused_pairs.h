#pragma once
// The statistics window's list of confused pairs: the poem read, the card touched instead,
// how often, with the verse of each (the upper verse heard, the lower verse on the card).

#include <vector>

#include "game/array.h"
#include "records/study_record.h"
#include "toolkit/sortable_table.h"

inline constexpr int kShownPairs = 20;

void SetConfusedPairColumns(tk::SortableTable* table);
std::vector<std::vector<tk::TableCell>> ConfusedPairRows(
    const std::vector<ConfusedPair>& pairs, const Array<Array<Text, 1, 2>, 1, 100>& poems);
