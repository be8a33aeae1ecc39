// libFuzzer target: any bytes, as the audio module's file, are judged without a crash or a
// read outside the file: a file is whole exactly when it has a digest, and the digest is one
// of 64 hexadecimal digits that the bytes after the file's loaded parts do not change.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/audio/module_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string DigestOf(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("the module file cannot be opened");
  std::string digest = tk::audio::LoadedImageDigest(fd);
  ::close(fd);
  return digest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz-module-" + std::to_string(::getpid()) + ".so"))
          .string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const bool whole = tk::audio::ModuleFileIsWhole(path);
  const std::string digest = DigestOf(path);
  if (whole != !digest.empty()) Fail("whole and digested disagree");
  if (!whole) return 0;
  if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos)
    Fail("the digest is no SHA-256 in hex");
  std::ofstream(path, std::ios::binary | std::ios::app) << "after the end";
  if (DigestOf(path) != digest) Fail("bytes after the file changed its digest");
  return 0;
}
