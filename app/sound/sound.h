#pragma once
// The sound players. Until they are real, every request is counted so that tests can see
// where the game asks for a sound: [0] oto1, [1..4] song1..song4.

struct SoundPlayers {
  int SoundRequests[5] = {0, 0, 0, 0, 0};
};
