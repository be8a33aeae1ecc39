#pragma once
// The kimariji practice read aloud: the voice the practice's reading mode is paced by. The
// choice of that mode when a match is to start is VoiceParts::ChoosePractice.

#include "game/voice_practice.h"

struct GameOptions;
class VoiceParts;

// The voice player of the window, as the practice hears it, on the steady clock the match is
// given (SteadyMilliseconds).
class WindowPracticeVoice final : public PracticeVoice {
 public:
  // The voices of the verses, and the quiz form that says which verse is read.
  WindowPracticeVoice(VoiceParts& voice, const GameOptions& options)
      : voice_(voice), options_(options) {}
  void Say(const PracticeReading& reading, std::optional<Lead> lead) override;
  void Prepare(int poem) override;
  void Stop() override;
  std::optional<bool> Heard() const override;
  bool Marked() const override;
  std::optional<long long> SyllableAt(int i) const override;
  std::optional<long long> StartAt() const override;
  std::optional<long long> EndAt() const override;

 private:
  VoiceParts& voice_;
  const GameOptions& options_;
  bool silent_ = false;  // reading aloud was off when it was asked to say
};
