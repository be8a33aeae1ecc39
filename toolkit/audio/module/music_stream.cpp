#include "toolkit/audio/module/music_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <atomic>
#include <stdexcept>
#include <utility>

#include "toolkit/audio/module/mixer_lock.h"
#include "toolkit/audio/module/music_gain.h"
#include "toolkit/audio/module/synthesiser.h"

namespace tk::audio {

namespace {

// A music file made ready for the stream.
struct LoadedMusic {
  std::shared_ptr<const MusicFile> file;  // a Mix_Music reads from its bytes while it plays
  Mix_Music* music = nullptr;             // a wave
  std::shared_ptr<const Score> score;     // MIDI
  std::shared_ptr<Progress> progress;
  bool paused = false;  // stopped part-way, or ready at the beginning
  ~LoadedMusic() {
    if (music != nullptr) Mix_FreeMusic(music);
  }
};

struct Stream {
  int rate = 44100, channels = 2;
  bool synthTried = false;
  std::string synthError;
  std::unique_ptr<Synth> synth;
  LoadedMusic* on = nullptr;  // whose music the stream holds
  bool hooked = false;        // the synthesiser renders the stream
  std::shared_ptr<LoadedMusic> lastClosed;
};

// Never destroyed, as the cue channels (cue_channels.cpp): the device closes it.
Stream& S() {
  static Stream& stream = *new Stream;
  return stream;
}

// The wave on the stream's end, told by SDL_mixer on the audio thread (device locked).
std::atomic<Progress*> waveProgress{nullptr};
std::atomic<unsigned> wavePlay{0};
void WaveFinished() {
  if (Progress* p = waveProgress.load()) p->ended.store(wavePlay.load());
}

void SetWave(LoadedMusic* m, unsigned play) {
  const MixerLock held;
  waveProgress = m == nullptr ? nullptr : m->progress.get();
  wavePlay = play;
}

// The synthesiser, made for the first MIDI piece; nullptr (and why) when it cannot be.
Synth* MidiSynth(std::string& error) {
  Stream& s = S();
  if (!s.synthTried) {
    s.synthTried = true;
    s.synth = Synth::Create(s.rate, s.channels, s.synthError);
  }
  error = s.synthError;
  return s.synth.get();
}

// The synthesiser's rendering, at the music's volume of the moment.
void RenderMusic(void* synth, Uint8* stream, int bytes) {
  Synth::Render(synth, stream, bytes);
  ScaleMusic(reinterpret_cast<std::int16_t*>(stream), bytes / int(sizeof(std::int16_t)));
}

// The stream is the synthesiser's for MIDI, SDL_mixer's own music for a wave; this hands
// it to the kind of piece `m` is.
void TakeStream(const LoadedMusic& m) {
  Stream& s = S();
  if (m.score) {
    if (s.on != nullptr && s.on->music != nullptr) {
      SetWave(nullptr, 0);
      Mix_HaltMusic();
    }
    if (!s.hooked) Mix_HookMusic(&RenderMusic, s.synth.get());
    s.hooked = true;
  } else if (s.hooked) {
    s.synth->Put(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    s.hooked = false;
  }
}

// On the stream paused at its beginning; not a sample of a wave sounds meanwhile.
void PutOnStream(LoadedMusic& m) {
  Stream& s = S();
  TakeStream(m);
  if (m.score) {
    s.synth->Put(m.score, m.progress);
    s.on = &m;
    m.paused = true;
    return;
  }
  const MixerLock held;
  if (Mix_PlayMusic(m.music, 0) == 0) {
    Mix_PauseMusic();
    s.on = &m;
    m.paused = true;
  }
}

bool Sounding(const LoadedMusic& m) {
  const Stream& s = S();
  if (s.on != &m || m.paused) return false;
  return m.score ? s.synth->Sounding() : Mix_PlayingMusic() != 0;
}

void StartOnStream(LoadedMusic& m, unsigned play) {
  Stream& s = S();
  TakeStream(m);
  if (m.score) {
    if (s.on != &m) s.synth->Put(m.score, m.progress);
    s.synth->Start(play);
  } else {
    SetWave(&m, play);
    Mix_PlayMusic(m.music, 0);
  }
  s.on = &m;
  m.paused = false;
}

void TakeOffStream(LoadedMusic& m) {
  Stream& s = S();
  if (s.on != &m) return;
  if (m.score) {
    s.synth->Put(nullptr, nullptr);
  } else {
    SetWave(nullptr, 0);
    Mix_HaltMusic();
  }
  s.on = nullptr;
}

// Loads the piece; false, and why, when the device cannot take it.
bool Load(LoadedMusic& m, const std::string& soundFont, std::string& error) {
  const MusicFile& f = *m.file;
  if (f.tune) {
    Synth* synth = MidiSynth(error);
    if (synth == nullptr) return false;
    try {
      synth->Prepare(*f.tune, soundFont);
    } catch (const std::exception& e) {
      error = e.what();
      return false;
    }
    m.score = std::make_shared<const Score>(ScoreAt(*f.tune, S().rate));
  } else {
    SDL_RWops* source = SDL_RWFromConstMem(f.bytes.data(), int(f.bytes.size()));
    m.music = source == nullptr ? nullptr : Mix_LoadMUS_RW(source, 1);
    if (m.music == nullptr) {
      error = "音のファイル「" + f.path + "」を再生できません（" + SDL_GetError() + "）。";
      return false;
    }
  }
  // What the load needed only for a moment (the soundfont's tables, the cut-down font,
  // FluidSynth's reading of it) goes back to the system instead of staying in this
  // thread's heap for the rest of the run.
  malloc_trim(0);
  return true;
}

class MusicSound : public Sound {
 public:
  explicit MusicSound(std::shared_ptr<LoadedMusic> m) : m_(std::move(m)) {}
  ~MusicSound() override {
    TakeOffStream(*m_);
    m_->paused = false;
    S().lastClosed = std::move(m_);
  }
  void Play(unsigned play) override {
    LoadedMusic& m = *m_;
    if (S().on == &m && m.paused) {
      if (m.score) {
        S().synth->Resume(play);
      } else {
        SetWave(&m, play);
        Mix_ResumeMusic();
      }
      m.paused = false;
      return;
    }
    if (Sounding(m)) {
      // It goes on, for this play; unless it ended meanwhile.
      if (m.score) S().synth->Resume(play); else SetWave(&m, play);
      if (Sounding(m)) return;
    }
    StartOnStream(m, play);
  }
  void Stop() override {
    LoadedMusic& m = *m_;
    if (!Sounding(m)) return;
    if (m.score)
      S().synth->Pause();
    else
      Mix_PauseMusic();
    m.paused = true;
  }

 private:
  std::shared_ptr<LoadedMusic> m_;
};

}  // namespace

void SetUpMusicStream(int rate, int channels) {
  S().rate = rate;
  S().channels = channels;
  Mix_HookMusicFinished(WaveFinished);
  Mix_VolumeMusic(WaveMusicVolume());  // the cues' headroom (cue_channels.cpp)
}

void CloseMusicStream() {
  Stream& s = S();
  Mix_HookMusic(nullptr, nullptr);  // the synthesiser is rendered no more
  Mix_HookMusicFinished(nullptr);
  SetWave(nullptr, 0);
  Mix_HaltMusic();
  s.on = nullptr;
  s.lastClosed.reset();
  s.synth.reset();
}

std::unique_ptr<Sound> OpenMusicSound(std::shared_ptr<const MusicFile> file, const std::string& soundFont,
                                      std::shared_ptr<Progress> progress, std::string& error) {
  Stream& s = S();
  std::shared_ptr<LoadedMusic> m;
  // The settings reload the music right after start-up: the same file costs no load. A
  // file replaced under the same name is another piece.
  if (s.lastClosed && s.lastClosed->file->path == file->path && s.lastClosed->file->bytes == file->bytes) {
    m = std::move(s.lastClosed);
  } else {
    s.lastClosed.reset();
    m = std::make_shared<LoadedMusic>();
    m->file = std::move(file);
    if (!Load(*m, soundFont, error)) return nullptr;
  }
  m->progress = std::move(progress);
  if (s.on == nullptr) PutOnStream(*m);
  return std::make_unique<MusicSound>(std::move(m));
}

bool QuietenMusic() { return S().synth && S().synth->Quieten(); }

int MusicSynthesisers() { return Synth::Made(); }

}  // namespace tk::audio
