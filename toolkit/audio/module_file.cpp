/*
 * Checks an ELF file's headers against the file's real size without mapping anything. The header
 * is read first, then the program header table once Fits has shown that it lies inside the file,
 * and each segment's range is put to the same test. One failed check makes the answer false.
 */
#include "toolkit/audio/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace tk::audio {

namespace {

bool ReadAt(int fd, void* into, std::size_t size, off_t at) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    ssize_t n = ::pread(fd, bytes, size, at);
    if (n <= 0) return false;
    bytes += n, at += n, size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Subtracting cannot wrap, while offset + size could: offset 2^64 - 16 with size 32 adds up to 16
// and would pass.
bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

bool ModuleFileIsWhole(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool whole = false;
  ElfW(Ehdr) header{};
  // The path may name another file since stat, so the open descriptor is asked again.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAt(fd, &header, sizeof header, 0) &&
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
      header.e_ident[EI_CLASS] == (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) &&
      header.e_phentsize == sizeof(ElfW(Phdr)) && header.e_phnum > 0) {
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    whole = Fits(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), fileSize) &&
            ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)),
                   static_cast<off_t>(header.e_phoff));
    // A segment with no bytes in the file has nothing to cut short, so its offset is not checked.
    for (const ElfW(Phdr)& s : segments)
      if (whole && s.p_filesz > 0) whole = Fits(s.p_offset, s.p_filesz, fileSize);
  }
  ::close(fd);
  return whole;
}

}  // namespace tk::audio
