// libFuzzer target: any bytes either unwrap and read as a tune or are refused, and a tune
// that was read is one the synthesiser can play: its messages in time order, every one a
// channel message with data bytes below 0x80, none after the tune's end, and each
// instrument it asks for listed once.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "toolkit/midi_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string midi;
  try {
    midi = tk::Unwrapped(bytes, "fuzz.rmi");
  } catch (const std::runtime_error& e) {
    if (!tk::IsRmid(bytes) || std::string(e.what()).find("fuzz.rmi") == std::string::npos)
      Fail("only an RMID file without MIDI data is refused, naming the file");
    return 0;
  }
  if (!tk::IsRmid(bytes) && midi != bytes) Fail("a plain MIDI file must pass through as it is");
  const std::optional<tk::MidiTune> tune = tk::ParseMidi(midi);
  if (!tune) return 0;
  if (!std::isfinite(tune->seconds) || tune->seconds < 0) Fail("the tune's length is no time");
  double last = 0;
  for (const tk::MidiTune::Event& e : tune->events) {
    if (!std::isfinite(e.seconds) || e.seconds < last) Fail("messages out of time order");
    if (e.status < 0x80 || e.status >= 0xf0 || e.data1 >= 0x80 || e.data2 >= 0x80)
      Fail("a message that is no channel message");
    last = e.seconds;
  }
  if (last > tune->seconds) Fail("a message after the tune's end");
  for (std::size_t i = 0; i < tune->selections.size(); ++i) {
    const tk::MidiTune::Selection& s = tune->selections[i];
    if (s.channel >= tk::kMidiChannels || s.program >= 0x80) Fail("an instrument no channel can ask for");
    if (std::count(tune->selections.begin(), tune->selections.end(), s) != 1)
      Fail("an instrument listed twice");
  }
  return 0;
}
