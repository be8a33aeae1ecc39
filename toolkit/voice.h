#pragma once
// Verses read aloud. A voice is asked for ahead of its reading and made on the speech
// thread (toolkit/audio/speech_thread.h), never on the window's: the default voice from
// SSML whose marks stand before the syllables, or a recording the player made, with the
// moments its syllables begin. The voice player sounds one voice at a time on the voice's
// own channel and says when each syllable reached the output, the device's latency
// counted, on the steady clock: that moment is what a take is timed from.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tk {

namespace audio {
struct VoiceClip;
struct VoiceLine;
}  // namespace audio

class Voice {
 public:
  enum class State { Making, Ready, Failed };
  // Where a recording's syllables begin, in seconds from its start, worked out on the
  // speech thread (a label file read and parsed); nullopt for a recording without them.
  // Throwing std::runtime_error fails the voice with the exception's message.
  using Marks = std::function<std::optional<std::vector<double>>()>;

  State Now() const;
  const std::string& Error() const;  // once failed: why, naming the file
  // Once ready: the syllables' moments in ms from the voice's start (empty for a recording
  // without labels), its length, and its frames (the tests write them out as recordings).
  std::vector<long long> MarkMs() const;
  bool Labelled() const;
  long long LengthMs() const;
  std::shared_ptr<const audio::VoiceClip> Clip() const;

  struct Inside;
  explicit Voice(std::shared_ptr<Inside> inside) : inside_(std::move(inside)) {}
  const std::shared_ptr<Inside>& In() const { return inside_; }

 private:
  std::shared_ptr<Inside> inside_;
};

// The default voice speaking SSML (UTF-8) with marks named 0, 1, 2, ... in order.
Voice MakeSpeech(std::string ssml);
// A recording, read through the players' file reader, its marks as `marks` gives them.
Voice MakeRecording(std::string utf8Path, Voice::Marks marks);

// The stretch of a made voice from mark `from` up to mark `to` (its end when `to` is past
// its last mark), its marks counted from `from`: a phrase of a recorded verse. A voice
// without that many marks gives a part that fails.
Voice VoicePart(const Voice& whole, int from, int to);

// `lead`, then silence, then `verse`, as one voice: the verse's first sound `verseAtMs(ms)`
// after the first sound of the lead from its mark `anchor` on, `ms` being how long the lead
// sounds from there (the competition's rhythm: the same gap every time, to the sample, as
// heard). A sound is a frame at least kOnsetLevel loud. Its marks are the verse's. A lead
// that fails leaves the verse alone; a verse that fails fails it. `verseAtMs` runs on the
// speech thread.
inline constexpr int kOnsetLevel = 655;  // 2 % of full scale
Voice VoiceSequence(const Voice& lead, int anchor, const Voice& verse,
                    std::function<long long(long long)> verseAtMs);

// Whether the default voice can speak: unknown until the speech thread has tried it (the
// first voice made tries it); `why` says what is missing.
enum class SpeechState { Unknown, Available, Unavailable };
SpeechState SpeechAvailable(std::string* why = nullptr);

// Frames a voice's clip holds, interleaved 16-bit, with its rate and channels, for a test
// that writes it out as a wave file.
std::string WaveFileOf(const Voice& voice);

class VoicePlayer {
 public:
  VoicePlayer();
  ~VoicePlayer();
  VoicePlayer(const VoicePlayer&) = delete;
  VoicePlayer& operator=(const VoicePlayer&) = delete;

  // Sounds the voice from its start as soon as it is made (at once when it is), cutting the
  // one before; the music plays lower while it sounds. A voice that fails is replaced by
  // `fallback` when one is given, else nothing sounds.
  void Play(const Voice& voice, std::optional<Voice> fallback = std::nullopt);
  // What sounds for the play asked for last: the voice, its fallback, or none yet.
  enum class Played { Pending, Voice, Fallback, Nothing };
  Played Sounded() const;
  void Stop();
  void SetVolume(int percent);  // 0..100

  // The voice played last: true from Play until its end has been heard, or it was stopped
  // or failed.
  bool Sounding() const;
  // When it was heard, in steady ms (std::chrono::steady_clock): its first frame, syllable
  // i, its end; nullopt until mixed (and ever, for a mark past its last).
  std::optional<long long> StartHeardMs() const;
  std::optional<long long> MarkHeardMs(int i) const;
  std::optional<long long> EndHeardMs() const;
  // Syllable i's moment: heard once mixed, else due from the voice's start and its mark;
  // nullopt before the start is known or for a mark it lacks. Its marks and length.
  std::optional<long long> MarkDueMs(int i) const;
  int PlayedMarks() const;
  long long PlayedLengthMs() const;
  // Its frames as they were handed to the device (a check finds them in what was mixed).
  std::shared_ptr<const audio::VoiceClip> PlayedClip() const;

 private:
  std::shared_ptr<audio::VoiceLine> line_;
};

}  // namespace tk
