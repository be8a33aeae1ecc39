#pragma once
// Whether a file can be handed to dlopen. The system maps a module's segments straight from
// the file, so a module cut short (a broken download, a full disk during an upgrade) faults
// inside dlopen with SIGBUS when a segment is touched past the file's end; a damaged program
// header faults it too, and a module of another build (one made with the sanitizers, say)
// can end the program as it loads. So the game loads only the module it was built with: the
// build records the digest of the module it made (toolkit/audio/module_digest.h), and a file
// whose digest differs is never mapped.

#include <string>

namespace tk::audio {

// True when the path names a regular file (a link to one counts) that is an ELF object of
// this machine's class whose program headers, and every segment they describe, lie inside
// the file. Never waits: a named pipe is refused unopened.
bool ModuleFileIsWhole(const std::string& path);

// The SHA-256 digest, in lower-case hex, of what the dynamic loader takes from the open
// module file `fd`: its ELF header (without the section-header fields), its program headers
// and the bytes of every loaded segment. Stripping, which only drops what the loader never
// reads, leaves it as it was. Empty when the file is not a whole module as above.
std::string LoadedImageDigest(int fd);

}  // namespace tk::audio
