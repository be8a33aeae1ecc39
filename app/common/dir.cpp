// The path function every subsystem uses to find its files under the start folder.
#include "app/main.h"
#include "records/file_io.h"

std::string TZashiki::Dir(const std::string& sub) const { return PathUnder(StartDir, sub); }
