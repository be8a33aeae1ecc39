#pragma once
// What the audio module gives the device thread. The module (toolkit/audio/module/) holds
// SDL2, SDL2_mixer and FluidSynth, so the game's executable links none of them; the device
// thread loads it with dlopen on the first real open. Every call below is made on the
// device thread; the audio thread only writes a player's Progress and the capture.
//
// Module and game are built together by one compiler, so C++ types cross the boundary.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/midi_file.h"

namespace tk::audio {

// How far one player's sound got: written by the device and audio threads, read by the
// window without waiting.
struct Progress {
  std::atomic<unsigned> ended{0};  // the number of the last play that reached its end
};

// What the mixer mixed, kept while a check listens. The audio thread only tries the lock:
// it never waits for the thread that starts or takes the capture.
//
// A check that loops a sound also needs to know which silence at the seam is the mixer's
// and which is its own lateness in playing again: `ends` marks where the watched player's
// plays ended (the first sample of the mix in which each ended), and `kept` says, without
// the lock, how many samples are kept so far.
struct Capture {
  std::mutex lock;
  bool on = false;
  std::vector<std::int16_t> samples;
  std::atomic<std::size_t> kept{0};
  const Progress* watched = nullptr;  // (lock)
  unsigned watchedEnded = 0;          // the last end seen of it (lock)
  std::vector<std::size_t> ends;      // (lock)
  // When each mixed buffer went out: its first sample's index in `samples` and the steady
  // clock's nanoseconds at its mixing (lock); a check of the voice's stamps reads it.
  std::vector<std::pair<std::size_t, long long>> times;

  void Watch(const Progress* progress) {
    std::lock_guard<std::mutex> held(lock);
    watched = progress;
    watchedEnded = progress != nullptr ? progress->ended.load() : 0;
    ends.clear();
  }
  void Mixed(const std::int16_t* mixed, std::size_t count) {
    std::unique_lock<std::mutex> held(lock, std::try_to_lock);
    if (!held.owns_lock() || !on) return;
    if (watched != nullptr && watched->ended.load() != watchedEnded) {
      watchedEnded = watched->ended.load();
      ends.push_back(samples.size());
    }
    times.emplace_back(samples.size(), std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count());
    samples.insert(samples.end(), mixed, mixed + count);
    kept.store(samples.size());
  }
};

// A music file as the window read and checked it: a wave as it is, MIDI also as a tune.
struct MusicFile {
  std::string path;
  std::string bytes;
  std::optional<MidiTune> tune;
};

// A verse's voice made ready to play: frames in the device's own format (16-bit, its
// channels, its rate), and the frame at which each syllable begins.
struct VoiceClip {
  std::vector<std::int16_t> samples;  // interleaved
  int channels = 2;
  int rate = 44100;
  std::vector<long long> marks;  // frames from the clip's first, one a syllable, in order
  long long leadAt = -1;         // a led verse's: where the lead's anchor begins (else -1)
  long long Frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

// When a voice is heard, stamped by the audio thread as it mixes: the steady clock's
// nanoseconds (std::chrono::steady_clock) at which the clip's first frame, each mark and
// its end reach the device's output, the device's latency counted; 0 until mixed.
struct VoiceProgress {
  explicit VoiceProgress(std::size_t marks) : markHeardNs(marks) {}
  std::atomic<long long> startHeardNs{0};
  std::vector<std::atomic<long long>> markHeardNs;
  std::atomic<long long> endHeardNs{0};
  std::atomic<unsigned> ended{0};  // the last play that reached its end
};

// The speech library and the decoders, for the speech thread alone (never the device's):
// what they make is handed to the device thread to play.
class VoiceMaker {
 public:
  virtual ~VoiceMaker() = default;
  // The default voice: espeak-ng's Japanese speaking SSML (UTF-8) whose marks are named
  // 0, 1, 2, ... in order. False, and why, when it cannot.
  virtual bool Speak(const std::string& ssml, VoiceClip& clip, std::string& error) = 0;
  // A recording (wave, Ogg Vorbis, FLAC), its marks left to the caller.
  virtual bool Decode(const std::string& path, const std::string& bytes, VoiceClip& clip,
                      std::string& error) = 0;
};

// One open file on the device.
class Sound {
 public:
  virtual ~Sound() = default;
  // Play number `play`: from where a stop left it, from the beginning when it never
  // started or has ended; a sound still sounding goes on. When the sound reaches its end
  // the Progress says which play it was.
  virtual void Play(unsigned play) = 0;
  virtual void Stop() = 0;  // keeps the position
};

class BackEnd {
 public:
  virtual ~BackEnd() = default;
  // Opens the device for the whole run; false (silence) when there is none. `rate` is the
  // device's frame rate; what the mixer mixes goes to `capture`.
  virtual bool OpenDevice(Capture& capture, int& rate) = 0;
  virtual void CloseDevice() = 0;
  // nullptr, and why in `error`, when the device cannot take the file.
  virtual std::unique_ptr<Sound> OpenCue(const std::string& path, const std::string& bytes,
                                         std::shared_ptr<Progress> progress, std::string& error) = 0;
  // A reopened file whose bytes are those of the piece closed last takes that piece again.
  virtual std::unique_ptr<Sound> OpenMusic(std::shared_ptr<const MusicFile> file,
                                           const std::string& soundFont,
                                           std::shared_ptr<Progress> progress, std::string& error) = 0;
  // Renders a little of what still sounds after music was taken off the stream; true
  // while there is more (the device thread comes back to it between other work).
  virtual bool QuietenSome() = 0;
  // MIDI synthesisers made so far (at most one); any thread.
  virtual int Synthesisers() const = 0;

  // A voice on the voice's own channel: one sounds at a time, a new play cutting the one
  // before; while it sounds the music plays lower.
  virtual std::unique_ptr<Sound> OpenVoice(std::shared_ptr<const VoiceClip> clip,
                                           std::shared_ptr<VoiceProgress> progress) = 0;
  virtual void SetVoiceVolume(int percent) = 0;  // 0..100
  // The speech library, set up on the first call (on the speech thread); nullptr, and why
  // once, when it or its Japanese data is missing.
  virtual VoiceMaker* Voices(std::string& error) = 0;
};

// The module's one exported function; nullptr when it was built for another version.
constexpr int kBackEndVersion = 2;
using BackEndEntry = BackEnd* (*)(int version);
inline constexpr char kBackEndEntry[] = "uta_audio_back_end";
inline constexpr char kModuleName[] = "uta-garuta-audio.so";

}  // namespace tk::audio
