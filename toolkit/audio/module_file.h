#pragma once
// Whether a file can be handed to dlopen: the system maps a module's segments straight from
// the file, so a module cut short (a broken download, a full disk during an upgrade) faults
// inside dlopen with SIGBUS when a segment is touched past the file's end. Checked first,
// such a file means silence like any other broken module.

#include <string>

namespace tk::audio {

// True when the path names a regular file (a link to one counts) that is an ELF object of
// this machine's class whose program headers, and every segment they describe, lie inside
// the file. Never waits: a named pipe is refused unopened.
bool ModuleFileIsWhole(const std::string& path);

}  // namespace tk::audio
