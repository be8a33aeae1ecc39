#pragma once
// The kimariji practice read aloud: the voice the practice's reading mode is paced by, and
// the choice of that mode when a match is to start.

#include "game/voice_practice.h"

class TZashiki;

// The voice player of the window, as the practice hears it, on the steady clock the match is
// given (SteadyMilliseconds).
class WindowPracticeVoice final : public PracticeVoice {
 public:
  explicit WindowPracticeVoice(TZashiki& window) : z(window) {}
  void Say(const PracticeReading& reading, std::optional<Lead> lead) override;
  void Prepare(int poem) override;
  void Stop() override;
  std::optional<bool> Heard() const override;
  bool Marked() const override;
  std::optional<long long> SyllableAt(int i) const override;
  std::optional<long long> StartAt() const override;
  std::optional<long long> EndAt() const override;

 private:
  TZashiki& z;
  bool silent_ = false;  // reading aloud was off when it was asked to say
};

// The practice the next match plays, from the study menu's switches, and its reading mode:
// with reading aloud on the kimariji practice is paced by the voice, in the rhythm chosen.
// A mode in play is kept until the match ends.
void ChoosePractice(TZashiki& z);
