// libFuzzer target: any bytes either load as a settings file or stop with a message, and
// values that loaded, written out and read back, are the same values, byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "records/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SettingsValues before;
  SettingsRead r = ParseSettings(bytes, before, "fuzz.dat");
  if (r.stoppedAt != 0) {
    if (r.error.empty() || r.linesRead != r.stoppedAt - 1) {
      std::fprintf(stderr, "a stopped load must say where and why\n");
      std::abort();
    }
    return 0;
  }
  Text written = FormatSettings(r.values);
  SettingsRead again = ParseSettings(written, before, "fuzz.dat");
  if (again.stoppedAt != 0) {
    std::fprintf(stderr, "written settings do not load: %s\n", again.error.c_str());
    std::abort();
  }
  if (!(again.values == r.values) || FormatSettings(again.values) != written) {
    std::fprintf(stderr, "settings changed on the way through the file\n");
    std::abort();
  }
  return 0;
}
