// The path function every subsystem uses to find its files under the start folder.
#include "app/common/dir.h"

#include "records/file_io.h"

std::string StartFolder::Dir(const std::string& sub) const { return PathUnder(startDir_, sub); }
