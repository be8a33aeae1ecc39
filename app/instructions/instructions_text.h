#pragma once
// The instructions shown on the 基本操作 tab: 78 lines, the title first.

#include <vector>

#include "toolkit/text.h"

std::vector<Text> InstructionsText();
