// The audio module: the device, opened for the whole run, and its entry for the device
// thread that loads the module.
#include "toolkit/audio/back_end.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "toolkit/audio/module/cue_channels.h"
#include "toolkit/audio/module/mixer_lock.h"
#include "toolkit/audio/module/music_stream.h"
#include "toolkit/audio/module/speech.h"
#include "toolkit/audio/module/voice_channel.h"

namespace tk::audio {

namespace {

// 512 frames at 44.1 kHz is under 12 ms: a cue starts about when its event comes.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;

void CaptureMixed(void* capture, Uint8* stream, int bytes) {
  static_cast<Capture*>(capture)->Mixed(reinterpret_cast<const std::int16_t*>(stream),
                                        std::size_t(bytes) / 2);
}

// Without a sound card ALSA's library prints "ALSA lib ... Unknown PCM" lines on standard
// error while SDL probes it. Its error handler is set to say nothing; the library is the
// one SDL loads by name, so the handler holds for SDL's use of it.
void QuietNoise(const char*, int, const char*, int, const char*, ...) {}
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;  // no ALSA, no noise; SDL will not find it either
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(QuietNoise);
  // Kept loaded: the handler must outlive SDL's use of the library.
}

// FluidSynth, when built with OpenMP, loads a soundfont's samples in a team of threads, one
// a processor, which then spin for a while waiting for more: on a small machine they would
// take the processors from the window starting up. A few instruments load as fast on this
// thread alone, so its parallel regions are given one thread.
void LoadSamplesOnThisThreadAlone() {
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

// How long a buffer the mixer has filled waits before it is heard: a sound card plays the
// buffer before it meanwhile; the disk and dummy drivers hand it out at once.
long long LatencyNs(int frequency) {
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string name = driver != nullptr ? driver : "";
  if (name == "disk" || name == "dummy") return 0;
  return 1000000000LL * kBufferFrames / std::max(1, frequency);
}

class MixerBackEnd : public BackEnd {
 public:
  bool OpenDevice(Capture& capture, int& rate) override {
    LoadSamplesOnThisThreadAlone();
    QuietAlsa();
    SDL_SetMainReady();
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the game
    // could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // 16-bit samples always, which the synthesiser writes straight into the stream.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    FindMixerDevice();
    int frequency = kRate, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    rate = frequency;
    SetUpCueChannels();
    SetUpVoiceChannel(frequency, LatencyNs(frequency));
    SetUpMusicStream(frequency, std::max(1, channels));
    Mix_SetPostMix(CaptureMixed, &capture);
    open_ = true;
    return true;
  }
  void CloseDevice() override {
    if (open_) {
      CloseMusicStream();
      ForgetVoice();
      ForgetConvertedWaves();
      Mix_SetPostMix(nullptr, nullptr);
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      open_ = false;
    }
    SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
  }
  std::unique_ptr<Sound> OpenCue(const std::string& path, const std::string& bytes,
                                 std::shared_ptr<Progress> progress, std::string& error) override {
    return OpenCueSound(path, bytes, std::move(progress), error);
  }
  std::unique_ptr<Sound> OpenMusic(std::shared_ptr<const MusicFile> file, const std::string& soundFont,
                                   std::shared_ptr<Progress> progress, std::string& error) override {
    return OpenMusicSound(std::move(file), soundFont, std::move(progress), error);
  }
  bool QuietenSome() override { return QuietenMusic(); }
  int Synthesisers() const override { return MusicSynthesisers(); }
  std::unique_ptr<Sound> OpenVoice(std::shared_ptr<const VoiceClip> clip,
                                   std::shared_ptr<VoiceProgress> progress) override {
    return OpenVoiceSound(std::move(clip), std::move(progress));
  }
  void SetVoiceVolume(int percent) override { SetVoicePercent(percent); }
  VoiceMaker* Voices(std::string& error) override { return SpeechVoices(error); }

 private:
  bool open_ = false;
};

}  // namespace

}  // namespace tk::audio

extern "C" __attribute__((visibility("default"))) tk::audio::BackEnd* uta_audio_back_end(int version) {
  if (version != tk::audio::kBackEndVersion) return nullptr;
  static tk::audio::MixerBackEnd* const backEnd = new tk::audio::MixerBackEnd;  // for the whole run
  return backEnd;
}
