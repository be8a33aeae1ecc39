// libFuzzer target: any bytes, as the Audacity label file beside a recorded verse, are read
// as labels or refused at one line: good labels have times that are finite, not negative,
// never going back and never ending before they start; a refusal names a line of the file
// and says what is wrong with it; the same bytes always get the same answer.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "records/audacity_labels.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LabelFile f = ParseLabelFile(bytes);
  const LabelFile again = ParseLabelFile(bytes);
  if (f.labels != again.labels || f.errorLine != again.errorLine || f.errorWhy != again.errorWhy)
    Fail("two answers to one file");
  const long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
  if (f.errorLine != 0) {
    if (f.errorLine < 0 || f.errorLine > lines) Fail("the bad line is no line of the file");
    if (f.errorWhy.empty()) Fail("a refusal that says nothing");
    if (f.errorText.size() > 80) Fail("the bad line shown too long");
    return 0;
  }
  if (!f.errorText.empty() || !f.errorWhy.empty()) Fail("a good file with an error");
  double last = 0;
  for (const SoundLabel& l : f.labels) {
    if (!std::isfinite(l.startS) || !std::isfinite(l.endS)) Fail("a time that is no number");
    if (l.startS < 0 || l.endS < l.startS) Fail("a label that ends before it starts");
    if (l.startS < last) Fail("labels going back in time");
    last = l.startS;
  }
  if (static_cast<long>(f.labels.size()) > lines) Fail("more labels than lines");
  return 0;
}
