/*
 * Makes voice clips in the open mixer device's rate and channel count, either by speaking SSML
 * through espeak-ng or by decoding a recording. SpeechVoices builds and sets up one Voices object
 * on its first call and hands out the same one afterwards. Speak points the shared `spoken` at a
 * local, Collect fills that during synthesis, then ToDevice converts the samples and the marks are
 * rescaled to match. Decode needs no ToDevice, because SDL_mixer converts as it loads. Both need
 * the mixer device open.
 */
#include "toolkit/audio/module/speech.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/audio/module_message.h"
#include "toolkit/translation.h"
namespace tk::audio {

namespace {

// A reciter's pace: about 180 ms a syllable, as the practice's reading on screen.
constexpr int kWordsPerMinute = 140;

// What one synthesis gives, filled by espeak-ng's callback on this same thread.
struct Spoken {
  std::vector<std::int16_t> samples;
  std::vector<std::pair<int, long long>> marks;  // name as a number, sample
};
// Set only while Speak is synthesising. Collect has no user pointer to its target, so it finds it
// here.
Spoken* spoken = nullptr;

// Called with one piece of audio after another, so it appends. Returning 0 lets the synthesis go
// on and 1 stops it; `wave` is null on the closing call.
int Collect(short* wave, int count, espeak_EVENT* events) {
  if (spoken == nullptr) return 1;
  if (wave != nullptr && count > 0) spoken->samples.insert(spoken->samples.end(), wave, wave + count);
  for (espeak_EVENT* e = events; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e)
    if (e->type == espeakEVENT_MARK && e->id.name != nullptr)
      spoken->marks.emplace_back(std::atoi(e->id.name), static_cast<long long>(e->sample));
  return 0;
}

std::string StatusText(espeak_ng_STATUS status) {
  char text[512] = {};
  espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
  return text;
}

// Mono 16-bit samples at `rate` into the device's format; false when SDL cannot convert.
bool ToDevice(const std::vector<std::int16_t>& mono, int rate, VoiceClip& clip, std::string& error) {
  int frequency = 44100, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    error = audio::ModuleMessage(TrNoop("Sound", "音の装置が開いていません。"));
    return false;
  }
  SDL_AudioCVT cvt;
  // Negative is an error, and zero means the formats already match, which leaves cvt.needed at 0.
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, Uint8(channels), frequency) < 0) {
    error = SDL_GetError();
    return false;
  }
  const std::size_t bytes = mono.size() * sizeof(std::int16_t);
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input. The 16 spare bytes keep the pointer non-null for empty input.
  std::vector<Uint8> buffer(bytes * std::size_t(cvt.len_mult) + 16);
  SDL_memcpy(buffer.data(), mono.data(), bytes);
  cvt.buf = buffer.data();
  cvt.len = int(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // len_cvt is filled in by the conversion only. From 22050 Hz mono to 44100 Hz stereo, 200 bytes
  // become about 800, which is 400 interleaved values or 200 frames.
  const int out = cvt.needed ? cvt.len_cvt : int(bytes);
  clip.channels = channels;
  clip.rate = frequency;
  clip.samples.assign(reinterpret_cast<std::int16_t*>(buffer.data()),
                      reinterpret_cast<std::int16_t*>(buffer.data()) + out / 2);
  return true;
}

// SDL keeps its error text per thread; this thread is not SDL's own, so it gives it back
// after each voice.
struct ThreadTidy {
  ~ThreadTidy() { SDL_TLSCleanup(); }
};

class Voices : public VoiceMaker {
 public:
  bool SetUp(std::string& error) {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
      espeak_ng_ClearErrorContext(&context);
      error = audio::ModuleMessage(TrNoop("Sound", "音声合成のデータが見つかりません（%1）。"),
                                   {StatusText(status)});
      return false;
    }
    // In synchronous mode the samples go to Collect on the calling thread before the synthesis
    // returns, so `spoken` needs no lock.
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) status = espeak_ng_SetVoiceByName("ja");
    if (status != ENS_OK) {
      error = audio::ModuleMessage(TrNoop("Sound", "音声合成の日本語の声が見つかりません（%1）。"),
                                   {StatusText(status)});
      return false;
    }
    espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetSynthCallback(Collect);
    // Speak divides by this rate, so zero must fail the set-up.
    rate_ = espeak_ng_GetSampleRate();
    return rate_ > 0;
  }

  bool Speak(const std::string& ssml, VoiceClip& clip, std::string& error) override {
    const ThreadTidy tidy;
    Spoken made;
    spoken = &made;
    // The size counts the terminating zero. espeakSSML has the markup interpreted, which is where
    // the mark events come from.
    espeak_ng_STATUS status = espeak_ng_Synthesize(ssml.c_str(), ssml.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8 | espeakSSML, nullptr, nullptr);
    if (status == ENS_OK) status = espeak_ng_Synchronize();
    // Cleared before any return, since `made` dies with this call.
    spoken = nullptr;
    if (status != ENS_OK) {
      error = audio::ModuleMessage(TrNoop("Sound", "読み上げの声を作れません（%1）。"),
                                   {StatusText(status)});
      return false;
    }
    if (!ToDevice(made.samples, rate_, clip, error)) return false;
    // Mark i before syllable i; a mark the library did not report takes the one before.
    int count = 0;
    // The highest name sets the size: marks 0 and 2 give three entries, with entry 1 left at -1 as
    // unreported.
    for (const auto& [name, sample] : made.marks) count = std::max(count, name + 1);
    clip.marks.assign(std::size_t(count), -1);
    // Needs clip.rate, so it must follow ToDevice. Sample 11025 at 22050 Hz becomes frame 22050 at
    // 44100 Hz.
    for (const auto& [name, sample] : made.marks)
      if (name >= 0) clip.marks[std::size_t(name)] = sample * clip.rate / rate_;
    long long last = 0;
    // Also keeps the marks from running backwards: -1, 500, -1, 300 becomes 0, 500, 500, 500.
    for (long long& m : clip.marks) last = m = m < 0 ? last : std::max(m, last);
    return true;
  }

  bool Decode(const std::string& path, const std::string& bytes, VoiceClip& clip,
              std::string& error) override {
    const ThreadTidy tidy;
    // Reads `bytes` in place without copying. The 1 passed to Mix_LoadWAV_RW makes it free the
    // source, whether or not the load succeeds.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) {
      error = audio::ModuleMessage(TrNoop("Sound", "録音「%1」を読めません（%2）。"),
                                   {path, SDL_GetError()});
      return false;
    }
    int frequency = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&frequency, &format, &channels);
    clip.rate = frequency;
    clip.channels = channels;
    auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes, hence the halving. The samples are copied out because the chunk is freed
    // next.
    clip.samples.assign(first, first + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    if (clip.samples.empty()) {
      error = audio::ModuleMessage(TrNoop("Sound", "録音「%1」に音がありません。"), {path});
      return false;
    }
    return true;
  }

 private:
  int rate_ = 22050;
};

}  // namespace

// The static initialiser runs once, so a failure lasts too: later calls return nullptr with the
// same reason and do not try again.
VoiceMaker* SpeechVoices(std::string& error) {
  static std::string why;
  static Voices* const voices = [] {
    auto* v = new Voices;  // for the whole run, as the device's state
    if (v->SetUp(why)) return v;
    delete v;
    return static_cast<Voices*>(nullptr);
  }();
  error = why;
  return voices;
}

}  // namespace tk::audio
