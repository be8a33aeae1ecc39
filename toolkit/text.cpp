/*
 * Converts text between UTF-8 and code page 932, finds bytes that are not valid in that code page,
 * and formats and slices the resulting byte strings. Both conversions go through Converter::Run,
 * which keeps going past bad input by writing a replacement; the callers differ in that
 * replacement and in how many bytes they skip.
 */
#include "toolkit/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

#include "toolkit/translation.h"

namespace {

// One converter per direction, opened once; the game has a single UI thread but tests and
// the fuzzer may convert from other threads, so each thread keeps its own.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open reports failure as -1, not null. Throwing here also means the destructor never
    // closes a bad descriptor.
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(
          FillIn(Tr("Text", "文字コード変換を開けません: %1 → %2"), {from, to}));
  }
  ~Converter() { iconv_close(cd_); }
  // A copy would close the same descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; each input sequence that cannot be converted is replaced by
  // `replacement` and skipped by `skip(bytes)` bytes.
  template <class SkipFn>
  std::string Run(std::string_view in, std::string_view replacement, SkipFn skip) {
    // The descriptor is reused from call to call, so it is first put back into its initial state.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buffer[256];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      // Moves src and left past what was converted, even when it stops early, so the output so far
      // is kept. For "aō" to code page 932, "a" is written, the call stops at ō, "?" is added and
      // two bytes are skipped, giving "a?".
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (truncated sequence at the end): replace and move on.
        out.append(replacement);
        // The skip must be at least 1 and at most the bytes left, or the loop would not end or
        // left would wrap round.
        size_t n = skip(std::string_view(src, left));
        src += n;
        left -= n;
      }
    }
    char* dst = buffer;
    size_t room = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return out;
  }

 private:
  iconv_t cd_;
};

size_t Utf8SequenceLength(std::string_view s) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  // The lead byte tells the length: 0xC5 >> 5 is 6, so 2 bytes. A stray continuation byte counts
  // as 1, and a cut-off sequence is limited to what remains.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return n <= s.size() ? n : s.size();
}

}  // namespace

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

Text sj(std::string_view utf8) {
  thread_local Converter to932("CP932", "UTF-8");
  return to932.Run(utf8, "?", Utf8SequenceLength);
}

std::string ToUtf8(std::string_view cp932) {
  thread_local Converter from932("UTF-8", "CP932");
  return from932.Run(cp932, "\xEF\xBF\xBD", [](std::string_view s) -> size_t {
    return IsLeadByte(static_cast<unsigned char>(s[0])) && s.size() >= 2 ? 2 : 1;
  });
}

std::size_t FirstInvalidCp932(std::string_view cp932) {
  thread_local Converter from932("UTF-8", "CP932");
  std::size_t i = 0;
  while (i < cp932.size()) {
    unsigned char c = static_cast<unsigned char>(cp932[i]);
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) {
      if (c == 0x80 || c == 0xA0) return i;
      ++i;
      continue;
    }
    if (!IsLeadByte(c) || i + 1 >= cp932.size()) return i;
    // Skipping the whole pair makes a failure yield exactly one U+FFFD, a character code page 932
    // cannot encode, so no valid pair gives the same result. For bytes 41 81 40 81 the function
    // returns 3, the lone lead byte.
    std::string probe = from932.Run(cp932.substr(i, 2), "\xEF\xBF\xBD",
                                    [](std::string_view s) { return s.size(); });
    if (probe == "\xEF\xBF\xBD") return i;
    i += 2;
  }
  return std::string_view::npos;
}

Text Chr(const Text& verse, int k) {
  if (k < 0) return Text();
  std::size_t at = static_cast<std::size_t>(k) * 2;
  // Tested first because substr throws for a start beyond the end.
  if (at >= verse.size()) return Text();
  return verse.substr(at, 2);
}

Text Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  Text out;
  if (n > 0) {
    // One byte more for the terminator vsnprintf writes, cut off afterwards: "%03d" with 7
    // measures 3, writes into 4 and ends as "007".
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

Text IntText(long long value) { return std::to_string(value); }
