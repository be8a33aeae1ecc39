#pragma once
// FluidSynth reads a soundfont through file callbacks; these serve one held in memory (the
// instruments cut out of the General MIDI soundfont) under a name of its own.

#include <fluidsynth.h>

#include <string>

namespace tk::audio {

// Puts the callbacks on `loader`.
void ServeFromMemory(fluid_sfloader_t* loader);

// While it lives, opening `name` through the loader reads `bytes`. One at a time, on the
// device thread.
class ServedFont {
 public:
  ServedFont(const std::string& name, const std::string& bytes);
  ~ServedFont();
  ServedFont(const ServedFont&) = delete;
  ServedFont& operator=(const ServedFont&) = delete;
};

}  // namespace tk::audio
