#pragma once
// こんぺいとう, the game's background music: a gentle sixteen-bar tune in the yo
// pentatonic scale on D (D E G A B), koto melody over soft strings and a low koto
// line, written to loop without a seam.

#include "data/byte_writer.h"

namespace skeleton {

// The tune as a format-1 Standard MIDI File.
Bytes ComposeKonpeitou();

}  // namespace skeleton
