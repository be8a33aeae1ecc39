// A build tool: records the digest of the audio module the build made as a source file of
// the program (toolkit/audio/module_digest.h), so that the game loads that module and no other.
// Usage: write_module_digest <module> <source file to write>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/audio/module_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: write_module_digest <module> <source file>\n");
    return 2;
  }
  int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const std::string digest = fd < 0 ? "" : tk::audio::LoadedImageDigest(fd);
  if (fd >= 0) ::close(fd);
  if (digest.empty()) {
    std::fprintf(stderr, "write_module_digest: %s is no whole module\n", argv[1]);
    return 1;
  }
  const std::string text = "// Written by the build (write_module_digest): do not edit.\n"
                           "#include \"toolkit/audio/module_digest.h\"\n\n"
                           "namespace tk::audio {\n\nconst char kBuiltModuleDigest[] = \"" +
                           digest + "\";\n\n}  // namespace tk::audio\n";
  // Rewritten only when it changes, so that an unchanged module relinks nothing.
  std::ifstream old(argv[2], std::ios::binary);
  std::string was((std::istreambuf_iterator<char>(old)), {});
  if (was == text) return 0;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "write_module_digest: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
