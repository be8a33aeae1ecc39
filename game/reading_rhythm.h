#pragma once
// The competition's rhythm of reading (全日本かるた協会, since April 2021: "5-3-1-6"): the
// previous poem's lower verse for about 5 s, its last syllable held about 3 s (余韻), a
// breath of about 1 s, then the next upper verse for about 6 s. A match opens with the 序歌
// in place of a previous poem. What players rely on is that the gap is the same every time.

#include "toolkit/text.h"

inline constexpr int kRhythmLowerMs = 5000;
inline constexpr int kRhythmHoldMs = 3000;
inline constexpr int kRhythmBreathMs = 1000;
inline constexpr int kRhythmUpperMs = 6000;

// 難波津に　咲くやこの花　冬ごもり　今を春べと　咲くやこの花, in kana as it is read.
inline constexpr const char* kJokaUpperKana = "なにわづに　さくやこのはな　ふゆごもり　";
inline constexpr const char* kJokaLowerKana = "いまをはるべと　さくやこのはな　";

// One reading in the rhythm, in ms from the moment its lead begins: what leads (the 序歌
// before the first reading, else the previous poem's lower verse) and when the upper verse
// read for the cards begins: the lead's 5 s and its 3 s of 余韻, or the lead itself if it
// sounds longer, then the 1 s breath.
struct RhythmPlan {
  bool joka = false;     // the lead is the 序歌
  int leadPoem = 0;      // else the poem whose lower verse leads (1..100)
  long long upperAtMs = 0;
};

// Reading `position` (from 1) after `previousPoem` (0 when none was read yet: the 序歌
// leads), whose lead sounds for `leadLengthMs` (negative taken as 0).
RhythmPlan CompetitionRhythm(int position, int previousPoem, long long leadLengthMs);

// The kana the lead says: the whole 序歌, or the lower verse of the poem as cards write it.
// Throws std::out_of_range for a poem outside 1..100.
Text RhythmLeadKana(const RhythmPlan& plan);
