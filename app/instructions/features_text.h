#pragma once
// The instructions of the 練習と記録 tab: what the game has beyond the 基本操作 tab's
// pages, from the kimariji practice to the command line.

#include <vector>

#include "toolkit/text.h"

std::vector<Text> FeaturesText();
