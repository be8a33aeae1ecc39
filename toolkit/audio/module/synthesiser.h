#pragma once
// The one FluidSynth synthesiser that plays all MIDI music, rendered into the mixer's music
// stream. It holds only the instruments the pieces played so far have selected: they are
// cut out of the General MIDI soundfont (toolkit/sound_font.h) and loaded before a piece
// plays, so the audio thread never reads a file and a whole soundfont never fills memory.
//
// Every FluidSynth call is made holding lock_. The device thread takes it; the audio
// thread only tries it, and plays silence for a buffer when it is held. What the device
// thread asks of the stream (start, resume, pause) reaches the audio thread by atomics.

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "toolkit/audio/back_end.h"
#include "toolkit/midi_file.h"
#include "toolkit/sound_font.h"

namespace tk::audio {

// A MIDI tune timed in the device's frames.
struct Score {
  struct Event {
    std::uint64_t frame;
    std::uint8_t status, data1, data2;
  };
  std::vector<Event> events;
  std::uint64_t length = 0;
  std::uint16_t needsDefault = 0;
};

Score ScoreAt(const MidiTune& tune, double rate);

class Synth {
 public:
  // nullptr, and why, when FluidSynth cannot make one.
  static std::unique_ptr<Synth> Create(int rate, int channels, std::string& error);
  ~Synth();

  // Loads the instruments the tune selects that are not held yet. Throws naming the
  // soundfont when it cannot be read.
  void Prepare(const MidiTune& tune, const std::string& soundFont);

  // The stream's piece, paused at its beginning (nullptr: nothing). Nothing of the piece
  // before sounds on: not its notes, not its reverb, not its channels' settings. Its tails
  // are rendered away by Quieten a block at a time; the stream is silent meanwhile.
  void Put(std::shared_ptr<const Score> score, std::shared_ptr<Progress> progress);
  // Renders a little of the tails away; true while some remain.
  bool Quieten();
  void Start(unsigned play);   // from the beginning
  void Resume(unsigned play);  // from where it paused
  void Pause() { playing_ = false; }
  // Playing and short of the end, or about to start.
  bool Sounding() const;

  // The mixer's music hook, on the audio thread: never waits.
  static void Render(void* self, std::uint8_t* stream, int bytes);

  static int Made() { return made_; }

 private:
  explicit Synth(int channels);
  void ResetChannels(const Score& score);
  void Send(const Score::Event& e);
  void Write(std::int16_t* out, int frames);
  void RenderInto(std::int16_t* out, int samples);

  static constexpr int kScratchFrames = 1024;
  static std::atomic<int> made_;
  const int channels_;
  std::mutex lock_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::vector<SoundFontFile::Preset> held_;  // the instruments loaded so far
  std::shared_ptr<const Score> score_;       // lock_
  std::shared_ptr<Progress> progress_;       // lock_
  bool quieting_ = false;                    // tails of the last piece to render away (lock_)
  std::atomic<bool> playing_{false};
  std::atomic<unsigned> play_{0};            // the play the stream is sounding for
  std::atomic<unsigned> starts_{0};          // times the beginning was asked for
  std::atomic<unsigned> started_{0};         // the last of those the audio thread has begun
  std::atomic<std::uint64_t> played_{0};     // frames rendered since that beginning
  // The audio thread's own.
  unsigned seen_ = 0;
  std::size_t next_ = 0;
  bool ended_ = false;
  std::vector<std::int16_t> scratch_;
};

}  // namespace tk::audio
