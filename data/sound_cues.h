#pragma once
// The short sound cues of the game, synthesised here, and the names they are saved
// under in the 音源 folder.

#include <string_view>
#include <vector>

#include "data/synth.h"

namespace skeleton {

Sound MakeReaderCall();    // a soft wooden bell as the reader starts a verse, ~0.25 s
Sound MakeCardSlap();      // a hand slapping a card, ~0.12 s
Sound MakeCardClick();     // a card set down, ~0.06 s
Sound MakeOpeningChime();  // three rising notes, ~0.8 s
Sound MakeClosingChime();  // three falling notes, ~0.8 s
Sound MakeErrorBuzz();     // a low buzz, ~0.3 s

struct SoundCue {
  std::string_view file_name;
  Sound (*make)();
};

const std::vector<SoundCue>& SoundCues();

}  // namespace skeleton
