// libFuzzer target: any bytes either load as a record file or fail with an exception, and a
// loaded table written out and read back is the same table, byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "records/record_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SeisekiTable loaded;
  try {
    ParseRecords(bytes, loaded, "fuzz.dat");
  } catch (const std::exception&) {
    return 0;  // a broken file is reported, which is all it should do
  }
  Text written = FormatRecords(loaded);
  SeisekiTable reloaded;
  try {
    ParseRecords(written, reloaded, "fuzz.dat");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "written records do not load: %s\n", e.what());
    std::abort();
  }
  if (!(reloaded == loaded) || FormatRecords(reloaded) != written) {
    std::fprintf(stderr, "records changed on the way through the file\n");
    std::abort();
  }
  return 0;
}
