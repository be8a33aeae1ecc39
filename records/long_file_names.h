#pragma once
// SQLite's own file layer writes every name out in full, in at most 512 bytes, so a record
// in a start folder deeper than that could not be opened. This layer over it keeps a name
// inside the current folder relative when its full form does not fit; the game never
// changes its folder once it has started.

// The name of the layer, to open a database through (registered on the first call).
const char* LongFileNamesVfs();
