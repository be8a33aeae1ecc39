/*
 * Makes voices on the speech thread and sounds them on the device thread. Each Voice shares an
 * Inside with the jobs posted for it; Make fills that in once, by speaking, decoding, cutting a
 * part or joining a sequence, and then publishes Ready or Failed through `state`. VoicePlayer
 * numbers its plays in a shared VoiceLine: a play passes through a speech job, which makes the
 * voice, and then a device job, which opens it, and each drops out when its number is no longer
 * the latest. The device side reports into a VoiceProgress, which the player's questions read
 * under the line's lock.
 */
#include "toolkit/voice.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "toolkit/audio/back_end.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/audio/module_message.h"
#include "toolkit/audio/sound_files.h"
#include "toolkit/audio/speech_thread.h"
#include "toolkit/translation.h"

namespace tk {

// A voice as the speech thread makes it; read by the window once `state` says Ready.
struct Voice::Inside {
  // For a part or a sequence this is copied from the voice it is built on, so it tells where the
  // sound came from, not how Make builds this one.
  bool speech = true;
  std::string ssml;  // the default voice's
  std::string path;  // a recording's
  Voice::Marks marks;
  std::atomic<Voice::State> state{Voice::State::Making};
  std::string error;                           // written before state says Failed
  std::shared_ptr<const audio::VoiceClip> clip;  // written before state says Ready
  bool labelled = false;
  std::shared_ptr<Inside> whole;  // a part's (from and to its marks), or a sequence's verse
  int from = 0, to = 0;
  std::shared_ptr<Inside> lead;  // a sequence's, from its mark `anchor`
  int anchor = 0;
  std::function<long long(long long)> verseAt;
  std::mutex making;  // a play and the make job may both reach it

  // Copies the frames between two marks and moves the marks to count from the cut. With marks at
  // 0, 4800, 9600 and 14400, from 1 to 3 gives frames 4800 up to 14400 and the marks 0 and 4800.
  // The whole must be Ready, since its clip is read without a check.
  bool Cut(audio::VoiceClip& made, std::string& trouble) {
    const audio::VoiceClip& all = *whole->clip;
    const auto marks = static_cast<int>(all.marks.size());
    if (from < 0 || from >= marks || to <= from) {
      trouble = Tr("Sound", "録音の区切りが足りません。");
      return false;
    }
    const long long first = all.marks[std::size_t(from)];
    // A `to` at or past the number of marks means the end of the clip, so the last syllable can be
    // cut without a closing mark.
    const long long last = to < marks ? all.marks[std::size_t(to)] : all.Frames();
    made.channels = all.channels;
    made.rate = all.rate;
    made.samples.assign(all.samples.begin() + first * all.channels, all.samples.begin() + last * all.channels);
    for (int i = from; i < std::min(to, marks); ++i) made.marks.push_back(all.marks[std::size_t(i)] - first);
    labelled = whole->labelled || whole->speech;
    return true;
  }

  // The first frame from `from` on at least kOnsetLevel loud (the clip's end if none).
  static long long Onset(const audio::VoiceClip& c, long long from) {
    // Samples are interleaved, so f * channels is the first channel's sample of frame f; that
    // channel alone decides the loudness.
    for (long long f = from; f < c.Frames(); ++f)
      if (std::abs(int(c.samples[std::size_t(f * c.channels)])) >= kOnsetLevel) return f;
    return c.Frames();
  }

  // Lays the lead, silence and the verse into one clip. The verse must be Ready; the lead need not
  // be.
  bool Join(audio::VoiceClip& made) {
    const audio::VoiceClip& verse = *whole->clip;
    made.channels = verse.channels;
    made.rate = verse.rate;
    long long offset = 0;
    // Nothing here resamples, so a lead with another rate or channel count is left out just as a
    // failed one is: the offset stays 0 and the verse stands alone.
    if (lead->state.load() == Voice::State::Ready && lead->clip->channels == verse.channels &&
        lead->clip->rate == verse.rate) {
      const audio::VoiceClip& first = *lead->clip;
      const long long from = anchor > 0 && anchor < static_cast<int>(first.marks.size())
                                 ? first.marks[std::size_t(anchor)] : 0;
      const long long leadOnset = Onset(first, from), verseOnset = Onset(verse, 0);
      const long long heldMs = (first.Frames() - leadOnset) * 1000 / first.rate;
      // Works from first sound to first sound, so quiet frames at either start do not shift the
      // gap. At 48000 Hz, take a lead of 96000 frames first heard at 24000: it is held 1500 ms. If
      // verseAt answers 2500 and the verse is first heard at its frame 2400, the offset is 24000 +
      // 120000 - 2400 = 141600. The max keeps the verse from overlapping the lead when the answer
      // is too short; it then follows directly.
      offset = std::max(first.Frames(), leadOnset + verseAt(heldMs) * verse.rate / 1000 - verseOnset);
      made.samples = first.samples;
      // The zeros added up to the offset are the silence between the two.
      made.samples.resize(std::size_t(offset * verse.channels), 0);
      made.leadAt = from;
    }
    made.samples.insert(made.samples.end(), verse.samples.begin(), verse.samples.end());
    for (long long m : verse.marks) made.marks.push_back(m + offset);
    labelled = whole->labelled || whole->speech;
    return true;
  }

  // On the speech thread.
  void Make(audio::VoiceMaker* maker, const std::string& why) {
    // Whoever comes second waits here, then finds the state settled and returns, so a voice is
    // made at most once. Make calls itself on `lead` and `whole` with this lock held; that cannot
    // deadlock, because a voice is built only on voices that existed before it.
    std::lock_guard<std::mutex> held(making);
    if (state.load() != Voice::State::Making) return;
    auto made = std::make_shared<audio::VoiceClip>();
    std::string trouble;
    bool ok = false;
    try {
      // The order of these tests matters: a sequence has both `lead` and `whole`, a part has
      // `whole` alone. Both come before the test for a maker, since cutting and joining need none
      // once their sources are made.
      if (lead) {
        lead->Make(maker, why);
        whole->Make(maker, why);
        ok = whole->state.load() == Voice::State::Ready && Join(*made);
        if (whole->state.load() == Voice::State::Failed) trouble = whole->error;
      } else if (whole) {
        whole->Make(maker, why);
        ok = whole->state.load() == Voice::State::Ready ? Cut(*made, trouble) : false;
        if (whole->state.load() == Voice::State::Failed) trouble = whole->error;
      } else if (maker == nullptr) {
        trouble = why;
      } else if (speech) {
        ok = maker->Speak(ssml, *made, trouble);
        trouble = audio::TellModuleMessage(trouble);
      } else {
        // The labels are read before the recording is decoded; if they throw, the catch below
        // fails the voice with that message.
        std::optional<std::vector<double>> seconds = marks ? marks() : std::nullopt;
        ok = maker->Decode(path, audio::ReadSoundFile(path), *made, trouble);
        trouble = audio::TellModuleMessage(trouble);
        if (ok && seconds) {
          labelled = true;
          // Seconds become the nearest frame: 1.2345 s at 44100 Hz is 54441.45, so frame 54441. A
          // label past the end is held to the clip's length, so it cannot point outside the
          // samples.
          for (double s : *seconds)
            made->marks.push_back(std::min(made->Frames(), static_cast<long long>(s * made->rate + 0.5)));
        }
      }
    } catch (const std::exception& e) {
      ok = false;
      trouble = e.what();
    }
    if (ok) {
      // The clip, like the error below, is written before the state is released. Now() loads the
      // state with acquire, so a thread that sees Ready or Failed also sees what was written; the
      // reverse order would let the window read a half-set pointer.
      clip = std::move(made);
      state.store(Voice::State::Ready, std::memory_order_release);
    } else {
      error = trouble;
      state.store(Voice::State::Failed, std::memory_order_release);
    }
  }
};

namespace {

std::atomic<SpeechState> speechState{SpeechState::Unknown};
std::mutex speechWhyLock;
std::string speechWhy;

// A voice asked for ahead that nobody holds any more (its reading went by before it was
// reached) is not made: in a quick run of readings the speech thread catches up at once.
void MadeIfWanted(const std::shared_ptr<Voice::Inside>& inside, audio::VoiceMaker* maker,
                  const std::string& why) {
  // The job's own capture is one owner, so a count above one means that a Voice, a part, a
  // sequence or a waiting play still holds it.
  if (inside.use_count() > 1) inside->Make(maker, why);
}

Voice Made(std::shared_ptr<Voice::Inside> inside) {
  audio::SpeechThread::Get().Post(audio::SpeechThread::Lane::Make,
                                  [inside](audio::VoiceMaker* maker, const std::string& why) {
                                    // Recorded even when the voice itself is no longer wanted, so
                                    // the first speech job settles the question. Recordings, parts
                                    // and sequences leave the state alone.
                                    if (inside->speech) {
                                      std::lock_guard<std::mutex> held(speechWhyLock);
                                      speechWhy = why;
                                      speechState = maker != nullptr && why.empty()
                                                        ? SpeechState::Available
                                                        : SpeechState::Unavailable;
                                    }
                                    MadeIfWanted(inside, maker, why);
                                  });
  return Voice(std::move(inside));
}

long long NsToMs(long long ns) { return ns / 1000000; }

}  // namespace

Voice::State Voice::Now() const { return inside_->state.load(std::memory_order_acquire); }
// The reference points into the shared Inside, so it must not outlive the last owner of the voice.
const std::string& Voice::Error() const {
  static const std::string none;
  return Now() == State::Failed ? inside_->error : none;
}
bool Voice::Labelled() const { return Now() == State::Ready && (inside_->speech || inside_->labelled); }
std::shared_ptr<const audio::VoiceClip> Voice::Clip() const {
  return Now() == State::Ready ? inside_->clip : nullptr;
}
long long Voice::LengthMs() const {
  auto clip = Clip();
  return clip ? clip->Frames() * 1000 / clip->rate : 0;
}
std::vector<long long> Voice::MarkMs() const {
  std::vector<long long> ms;
  if (auto clip = Clip())
    for (long long m : clip->marks) ms.push_back(m * 1000 / clip->rate);
  return ms;
}

Voice MakeSpeech(std::string ssml) {
  auto inside = std::make_shared<Voice::Inside>();
  inside->ssml = std::move(ssml);
  return Made(std::move(inside));
}

Voice MakeRecording(std::string utf8Path, Voice::Marks marks) {
  auto inside = std::make_shared<Voice::Inside>();
  inside->speech = false;
  inside->path = std::move(utf8Path);
  inside->marks = std::move(marks);
  return Made(std::move(inside));
}

// Posted without Made, so a part does not touch speechState. It holds its whole alive, and Make
// will make the whole first if that has not happened yet.
Voice VoicePart(const Voice& whole, int from, int to) {
  auto inside = std::make_shared<Voice::Inside>();
  inside->speech = whole.In()->speech;
  inside->whole = whole.In();
  inside->from = from;
  inside->to = to;
  // Made after its whole, on the same thread, in the order asked for.
  audio::SpeechThread::Get().Post(audio::SpeechThread::Lane::Make,
                                  [inside](audio::VoiceMaker* maker, const std::string& why) {
                                    MadeIfWanted(inside, maker, why);
                                  });
  return Voice(std::move(inside));
}

Voice VoiceSequence(const Voice& lead, int anchor, const Voice& verse,
                    std::function<long long(long long)> verseAtMs) {
  auto inside = std::make_shared<Voice::Inside>();
  inside->speech = verse.In()->speech;
  inside->lead = lead.In();
  inside->anchor = anchor;
  inside->whole = verse.In();
  inside->verseAt = std::move(verseAtMs);
  audio::SpeechThread::Get().Post(audio::SpeechThread::Lane::Make,
                                  [inside](audio::VoiceMaker* maker, const std::string& why) {
                                    MadeIfWanted(inside, maker, why);
                                  });
  return Voice(std::move(inside));
}

SpeechState SpeechAvailable(std::string* why) {
  if (why != nullptr) {
    std::lock_guard<std::mutex> held(speechWhyLock);
    *why = speechWhy;
  }
  return speechState.load();
}

// Empty unless the voice is Ready. The header takes 44 bytes, of which the RIFF size counts all
// but the first 8: 100 stereo frames give 400 bytes of data, a RIFF size of 436 and a file of 444
// bytes.
std::string WaveFileOf(const Voice& voice) {
  std::string out;
  auto clip = voice.Clip();
  if (!clip) return out;
  // Writes the lowest byte first, whatever the machine's own order: 0x1234 in two bytes goes out
  // as 34 12.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const std::uint32_t data = static_cast<std::uint32_t>(clip->samples.size() * 2);
  const std::uint32_t channels = static_cast<std::uint32_t>(clip->channels);
  out += "RIFF";
  put(36 + data, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(static_cast<std::uint32_t>(clip->rate), 4);
  put(static_cast<std::uint32_t>(clip->rate) * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  out += "data";
  put(data, 4);
  for (std::int16_t s : clip->samples) put(static_cast<std::uint16_t>(s), 2);
  return out;
}

namespace audio {

// The voice player's side shared with the speech and device threads' jobs.
struct VoiceLine {
  std::atomic<unsigned> play{0};  // the play asked for last; a job of an older one does nothing
  std::mutex lock;
  unsigned heardPlay = 0;                   // whose progress `heard` is (lock)
  std::shared_ptr<VoiceProgress> heard;     // (lock)
  std::shared_ptr<const VoiceClip> clip;    // heard's (lock)
  bool pending = false;  // played, not yet on its way to the device, and not failed (lock)
  VoicePlayer::Played sounded = VoicePlayer::Played::Nothing;  // (lock)
  std::unique_ptr<Sound> sound;             // the device thread's
  // The last owner may be a job let go while the device thread is ending; the sound is then handed
  // to that thread's keeper instead of being destroyed here.
  ~VoiceLine() {
    if (sound && DeviceThread::Get().Ending()) DeviceThread::Get().KeepPastEnd(std::move(sound));
  }
};

}  // namespace audio

VoicePlayer::VoicePlayer() : line_(std::make_shared<audio::VoiceLine>()) {}

VoicePlayer::~VoicePlayer() { Stop(); }

// Raising the number outdates every earlier job at once. The line is then reset under the lock, so
// the questions answer for the new play before its voice is made.
void VoicePlayer::Play(const Voice& voice, std::optional<Voice> fallback) {
  const unsigned play = ++line_->play;
  {
    std::lock_guard<std::mutex> held(line_->lock);
    line_->heardPlay = play;
    line_->heard.reset();
    line_->pending = true;
    line_->sounded = Played::Pending;
  }
  std::shared_ptr<Voice::Inside> instead = fallback ? fallback->In() : nullptr;
  audio::SpeechThread::Get().Post(
      audio::SpeechThread::Lane::Play,
      [line = line_, first = voice.In(), instead, play](audio::VoiceMaker* maker, const std::string& why) {
        if (line->play.load() != play) return;  // another play came since: this one is past
        first->Make(maker, why);
        std::shared_ptr<Voice::Inside> inside = first;
        Played sounded = Played::Voice;
        // The fallback is made only once the first voice has failed, so it costs nothing
        // otherwise.
        if (first->state.load() != Voice::State::Ready && instead) {
          instead->Make(maker, why);
          inside = instead;
          sounded = Played::Fallback;
        }
        if (line->play.load() != play) return;
        if (inside->state.load() != Voice::State::Ready) {
          std::lock_guard<std::mutex> held(line->lock);
          if (line->heardPlay == play) {
            line->pending = false;
            line->sounded = Played::Nothing;
          }
          return;
        }
        // A fresh progress for each play, with a place for each mark, so a sound still running
        // from an older play cannot write its times into this one.
        auto progress = std::make_shared<audio::VoiceProgress>(inside->clip->marks.size());
        {
          std::lock_guard<std::mutex> held(line->lock);
          // Checked again under the lock: Play and Stop change heardPlay there, so an outdated job
          // cannot overwrite what they have just reset.
          if (line->heardPlay != play) return;
          line->heard = progress;
          line->clip = inside->clip;
          line->pending = false;
          line->sounded = sounded;
        }
        audio::DeviceThread::Get().Post(audio::DeviceThread::Lane::Cue,
                                        [line, clip = inside->clip, progress, play](audio::BackEnd* b) {
                                          if (line->play.load() != play) return;
                                          // With no back end nothing will report the end, so it is
                                          // marked here; otherwise Sounding would stay true for
                                          // good.
                                          if (b == nullptr) {
                                            progress->ended.store(play);
                                            return;
                                          }
                                          auto sound = b->OpenVoice(clip, progress);
                                          sound->Play(play);
                                          // Replacing the pointer lets go of the sound before it,
                                          // on the thread that owns it.
                                          line->sound = std::move(sound);
                                        });
      });
}

void VoicePlayer::Stop() {
  const unsigned play = ++line_->play;
  {
    std::lock_guard<std::mutex> held(line_->lock);
    line_->heardPlay = play;
    line_->heard.reset();
    line_->pending = false;
    line_->sounded = Played::Nothing;
  }
  // With the device thread not started there is no sound to drop. A speech job still under way
  // finds its number outdated and does not sound.
  if (audio::DeviceThread::Get().Now() == audio::DeviceThread::State::NotStarted) return;
  audio::DeviceThread::Get().Post(audio::DeviceThread::Lane::Cue,
                                  [line = line_](audio::BackEnd*) { line->sound.reset(); });
}

void VoicePlayer::SetVolume(int percent) {
  audio::DeviceThread::Get().Post(audio::DeviceThread::Lane::Cue, [percent](audio::BackEnd* b) {
    if (b != nullptr) b->SetVoiceVolume(percent);
  });
}

VoicePlayer::Played VoicePlayer::Sounded() const {
  std::lock_guard<std::mutex> held(line_->lock);
  return line_->sounded;
}

bool VoicePlayer::Sounding() const {
  std::lock_guard<std::mutex> held(line_->lock);
  if (line_->pending) return true;  // being made
  // `ended` holds the number of the play that ended, so it is compared with the play being asked
  // about.
  return line_->heard && line_->heard->ended.load() != line_->heardPlay;
}

std::optional<long long> VoicePlayer::StartHeardMs() const {
  std::lock_guard<std::mutex> held(line_->lock);
  if (!line_->heard) return std::nullopt;
  long long ns = line_->heard->startHeardNs.load();
  // Zero stands for not heard yet, here and for the marks and the end.
  return ns == 0 ? std::nullopt : std::optional<long long>(NsToMs(ns));
}

std::optional<long long> VoicePlayer::MarkHeardMs(int i) const {
  std::lock_guard<std::mutex> held(line_->lock);
  if (!line_->heard || i < 0 || i >= static_cast<int>(line_->heard->markHeardNs.size())) return std::nullopt;
  long long ns = line_->heard->markHeardNs[static_cast<std::size_t>(i)].load();
  return ns == 0 ? std::nullopt : std::optional<long long>(NsToMs(ns));
}

// For a start heard at 5000 ms and a mark at frame 22050 of a 44100 Hz clip, the answer is 5500
// until the mark's own time is known. Each call below takes the line's lock itself, so this must
// not hold it: the mutex is not recursive.
std::optional<long long> VoicePlayer::MarkDueMs(int i) const {
  if (std::optional<long long> heard = MarkHeardMs(i)) return heard;
  std::optional<long long> start = StartHeardMs();
  std::shared_ptr<const audio::VoiceClip> clip = PlayedClip();
  if (!start || !clip || i < 0 || i >= static_cast<int>(clip->marks.size())) return std::nullopt;
  return *start + clip->marks[std::size_t(i)] * 1000 / clip->rate;
}

int VoicePlayer::PlayedMarks() const {
  std::shared_ptr<const audio::VoiceClip> clip = PlayedClip();
  return clip ? static_cast<int>(clip->marks.size()) : 0;
}

long long VoicePlayer::PlayedLengthMs() const {
  std::shared_ptr<const audio::VoiceClip> clip = PlayedClip();
  return clip ? clip->Frames() * 1000 / clip->rate : 0;
}

// Stop leaves the old clip in the line; `heard` decides whether it still counts.
std::shared_ptr<const audio::VoiceClip> VoicePlayer::PlayedClip() const {
  std::lock_guard<std::mutex> held(line_->lock);
  return line_->heard ? line_->clip : nullptr;
}

// A play without a back end is marked ended with no time stored here, so wait on Sounding for the
// end, not on this.
std::optional<long long> VoicePlayer::EndHeardMs() const {
  std::lock_guard<std::mutex> held(line_->lock);
  if (!line_->heard) return std::nullopt;
  long long ns = line_->heard->endHeardNs.load();
  return ns == 0 ? std::nullopt : std::optional<long long>(NsToMs(ns));
}

}  // namespace tk
