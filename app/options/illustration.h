#pragma once
// The illustration beside the board: a click on it chooses another picture.

class TZashiki;

void WireIllustration(TZashiki& z);
