/*
 * Checks that a file is a complete ELF image and computes a SHA-256 over the parts of it that get
 * loaded. Both public functions start with ReadWholeImage, which reads the headers and checks
 * every range against the file's size. ModuleFileIsWhole stops there and closes the descriptor it
 * opened; LoadedImageDigest goes on to read the loadable segments and leaves its caller's
 * descriptor open.
 */
#include "toolkit/audio/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tk::audio {

namespace {

// pread may return less than asked, so it loops until all is read. An error or an early end of
// file gives false. The descriptor's own position does not move.
bool ReadAt(int fd, void* into, std::size_t size, off_t at) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    ssize_t n = ::pread(fd, bytes, size, at);
    if (n <= 0) return false;
    bytes += n, at += n, size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Subtracts rather than adding offset and size, whose sum could wrap round. In a file of 100
// bytes, offset 90 with size 20 fails because only 10 remain.
bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

// What the loader reads first: the ELF header and the program headers.
struct Image {
  ElfW(Ehdr) header{};
  std::vector<ElfW(Phdr)> segments;
};

// True when the open file is an ELF object of this machine's class whose program headers and
// segments all lie inside it.
bool ReadWholeImage(int fd, Image& image) {
  struct stat st {};
  ElfW(Ehdr)& header = image.header;
  // The entry size must match exactly, as the table is read straight into an array of Phdr.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAt(fd, &header, sizeof header, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
    return false;
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  image.segments.resize(header.e_phnum);
  if (!Fits(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), fileSize) ||
      !ReadAt(fd, image.segments.data(), image.segments.size() * sizeof(ElfW(Phdr)),
              static_cast<off_t>(header.e_phoff)))
    return false;
  // A segment with no bytes in the file takes nothing from it, so its offset is not checked.
  return std::all_of(image.segments.begin(), image.segments.end(), [&](const ElfW(Phdr)& s) {
    return s.p_filesz == 0 || Fits(s.p_offset, s.p_filesz, fileSize);
  });
}

}  // namespace

bool ModuleFileIsWhole(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // O_NONBLOCK keeps the open from waiting should the path have become a pipe since the stat;
  // ReadWholeImage checks the type again on the open file.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  Image image;
  bool whole = ReadWholeImage(fd, image);
  ::close(fd);
  return whole;
}

// Returns 64 lower-case hex digits, or an empty string when the image is not whole or a read
// fails. Changing the hashing order changes every digest, so digests to be compared must come from
// the same order.
std::string LoadedImageDigest(int fd) {
  Image image;
  if (!ReadWholeImage(fd, image)) return {};
  // The section headers are the strip tool's to change; the loader never reads them.
  ElfW(Ehdr) header = image.header;
  header.e_shoff = 0;
  header.e_shentsize = header.e_shnum = header.e_shstrndx = 0;
  sha256_ctx hash;
  sha256_init(&hash);
  sha256_update(&hash, sizeof header, reinterpret_cast<const std::uint8_t*>(&header));
  sha256_update(&hash, image.segments.size() * sizeof(ElfW(Phdr)),
                reinterpret_cast<const std::uint8_t*>(image.segments.data()));
  std::vector<std::uint8_t> chunk(1 << 16);
  for (const ElfW(Phdr)& s : image.segments) {
    if (s.p_type != PT_LOAD) continue;
    for (std::uint64_t done = 0; done < s.p_filesz;) {
      // At most 64 KiB a turn: a segment of 150000 bytes is read as 65536, 65536 and 18928.
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), s.p_filesz - done));
      const std::uint64_t at = s.p_offset + done;
      if (!ReadAt(fd, chunk.data(), n, static_cast<off_t>(at))) return {};
      // The first segment holds the ELF header: hashed as above, without its section fields.
      if (at < sizeof header) {
        // With a 64-byte header, a chunk of 4096 bytes at offset 0 has its first 64 replaced, and
        // one starting at offset 16 its first 48.
        const std::size_t overlap = std::min<std::size_t>(n, sizeof header - at);
        std::memcpy(chunk.data(), reinterpret_cast<const std::uint8_t*>(&header) + at, overlap);
      }
      sha256_update(&hash, n, chunk.data());
      done += n;
    }
  }
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&hash, sizeof digest, digest);
  std::string hex;
  for (std::uint8_t b : digest) {
    hex += "0123456789abcdef"[b >> 4];
    hex += "0123456789abcdef"[b & 15];
  }
  return hex;
}

}  // namespace tk::audio
