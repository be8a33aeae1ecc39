// libFuzzer target: any arguments (the bytes split at each zero byte) are one answer: a
// request, or an error naming an argument as it was given; never both, and the same answer
// every time. Help wins over everything but an unknown argument.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/launcher/options.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool Known(const std::string& a) {
  for (const char* o : {"--help", "-h", "--version", "-V", "--stats", "--poems", "--readings"})
    if (a == o) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back() += static_cast<char>(data[i]);
  }
  if (size == 0) arguments.clear();
  const LaunchRequest r = ParseLaunchOptions(arguments);
  const LaunchRequest again = ParseLaunchOptions(arguments);
  if (r.kind != again.kind || r.error != again.error) Fail("two answers to one command line");
  const bool allKnown = std::all_of(arguments.begin(), arguments.end(), Known);
  const bool help = std::any_of(arguments.begin(), arguments.end(),
                                [](const std::string& a) { return a == "--help" || a == "-h"; });
  if (r.kind == LaunchRequest::Error) {
    if (r.error.empty()) Fail("an error that says nothing");
    const bool names = std::any_of(arguments.begin(), arguments.end(), [&](const std::string& a) {
      return r.error.find("'" + a + "'") != std::string::npos;
    });
    if (!names) Fail("an error that names no argument");
    if (allKnown && help) Fail("help refused");
  } else {
    if (!r.error.empty()) Fail("a request with an error");
    if (!allKnown) Fail("an unknown argument taken");
    if (help != (r.kind == LaunchRequest::Help)) Fail("help not given, or given unasked");
    if (arguments.empty() != (r.kind == LaunchRequest::Play)) Fail("play asked by an option");
  }
  (void)UsageText(arguments.empty() ? "uta-garuta" : arguments.front());
  return 0;
}
