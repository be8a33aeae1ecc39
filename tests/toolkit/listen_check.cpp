// Listens to the shipped cues and tune through the real mixer, as the game plays them,
// and checks that each is heard, is as long as its role wants and starts and ends without
// a click; the tune is played twice the way the reading timer loops it, and its seam must
// have neither a gap nor a click of the mixer's making (the moments the check itself is
// late to play again, on a busy machine, are left out). Run with SDL's "disk" driver and no delay, so the mixer
// renders as fast as it can: listen_check <sound folder> [folder for the rendered .wav].
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/audio/back_end.h"
#include "toolkit/audio/device_player.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/media_player.h"

namespace fs = std::filesystem;

namespace {

using Samples = std::vector<std::int16_t>;  // interleaved stereo

int failures = 0;

void Check(bool ok, const std::string& what) {
  std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok) ++failures;
}

// Plays the player `times` times in a row, restarting it as soon as it has stopped (the
// reading timer's keep-alive at its quickest), and returns what the mixer mixed. With the
// disk driver rendering as fast as it can, every moment this thread is late to play again
// is rendered as silence: for each restart, `late` gets the samples from the mix in which
// the play ended to the mix after the play was handed over, which are this check's, not
// the mixer's.
struct Lateness {
  std::size_t from = 0, to = 0;  // samples of the capture
};

Samples Render(tk::MediaPlayer& p, int times, std::vector<Lateness>* late = nullptr) {
  auto* device = dynamic_cast<tk::audio::DevicePlayer*>(&p.BackEnd());
  if (late != nullptr && device != nullptr) device->MarkEndsInCapture();
  tk::StartCapture();
  tk::audio::Capture& capture = tk::audio::DeviceThread::Get().Captured();
  std::vector<std::size_t> playedAt;
  for (int i = 0; i < times; ++i) {
    p.Play();
    if (i > 0 && late != nullptr) {
      // Done on the device thread right after the play: the mixes before it sounded
      // nothing of the new play yet.
      std::promise<std::size_t> handedOver;
      tk::audio::DeviceThread::Get().Post(tk::audio::DeviceThread::Lane::Music,
                                          [&](tk::audio::BackEnd*) { handedOver.set_value(capture.kept.load()); });
      playedAt.push_back(handedOver.get_future().get());
    }
    auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (p.Mode() != tk::MediaMode::Stopped && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Samples s = tk::TakeCapture();
  if (late != nullptr) {
    {
      std::lock_guard<std::mutex> held(capture.lock);
      for (std::size_t i = 0; i < playedAt.size() && i < capture.ends.size(); ++i)
        if (capture.ends[i] < playedAt[i]) late->push_back({capture.ends[i], playedAt[i]});
    }
    capture.Watch(nullptr);  // the player may close: its progress goes with it
  }
  return s;
}

// The samples with the stretches of this check's lateness taken out, as a player would
// hear the loop if the keep-alive answered at once.
Samples WithoutLateness(const Samples& s, const std::vector<Lateness>& late) {
  Samples kept;
  std::size_t at = 0;
  for (const Lateness& l : late) {
    // Whole frames: a stretch never splits a frame's two channels.
    const std::size_t from = std::min(l.from & ~std::size_t{1}, s.size());
    kept.insert(kept.end(), s.begin() + static_cast<long>(std::min(at, from)), s.begin() + static_cast<long>(from));
    at = std::max(at, std::min(l.to & ~std::size_t{1}, s.size()));
  }
  kept.insert(kept.end(), s.begin() + static_cast<long>(std::min(at, s.size())), s.end());
  return kept;
}

int Level(const Samples& s, std::size_t frame) {
  return std::max(std::abs(int(s[2 * frame])), std::abs(int(s[2 * frame + 1])));
}

struct Span {
  std::size_t first = 0, last = 0;  // frames of the first and last audible sample
  int peak = 0;
};

Span Audible(const Samples& s, int threshold) {
  Span a;
  const std::size_t frames = s.size() / 2;
  bool any = false;
  for (std::size_t f = 0; f < frames; ++f) {
    int v = Level(s, f);
    a.peak = std::max(a.peak, v);
    if (v > threshold) {
      if (!any) a.first = f;
      a.last = f;
      any = true;
    }
  }
  return a;
}

// The largest step between neighbouring samples in frames [from, to): a click is a jump
// far larger than the sound around it, as when a sound starts or stops part-way.
int LargestStep(const Samples& s, std::size_t from, std::size_t to) {
  int largest = 0;
  to = std::min(to, s.size() / 2);
  for (std::size_t f = std::max<std::size_t>(from, 1); f < to; ++f)
    for (int c = 0; c < 2; ++c)
      largest = std::max(largest, std::abs(int(s[2 * f + c]) - int(s[2 * f - 2 + c])));
  return largest;
}

void SaveWave(const fs::path& path, const Samples& s, int rate) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(v >> (8 * i) & 0xff));
  };
  out << "RIFF";
  put(36 + s.size() * 2, 4);
  out << "WAVEfmt ";
  put(16, 4), put(1, 2), put(2, 2), put(rate, 4), put(rate * 4, 4), put(4, 2), put(16, 2);
  out << "data";
  put(s.size() * 2, 4);
  out.write(reinterpret_cast<const char*>(s.data()), std::streamsize(s.size() * 2));
}

struct Cue {
  const char* name;
  double min_s, max_s;  // how long it may sound, for its role
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: listen_check <sound folder> [output folder]\n");
    return 2;
  }
  const fs::path folder = fs::u8path(argv[1]);
  const fs::path output = argc > 2 ? fs::u8path(argv[2]) : fs::path();
  const Cue cues[] = {
      {"yomu.wav", 0.15, 0.35}, {"Ta.wav", 0.05, 0.20},   {"koma.wav", 0.02, 0.12},
      {"open.wav", 0.5, 1.1},   {"close.wav", 0.5, 1.1}, {"error.wav", 0.15, 0.45},
  };
  for (const Cue& cue : cues) {
    std::printf("%s\n", cue.name);
    tk::MediaPlayer p(tk::MediaKind::Cue);
    p.SetFileName((folder / cue.name).string());
    p.Open();
    const int rate = tk::AudioRate();
    const Samples s = Render(p, 1);
    const Span a = Audible(s, 100);
    const double seconds = double(a.last - a.first) / rate;
    Check(a.peak > 8000 && a.peak < 32767, "heard, unclipped (peak " + std::to_string(a.peak) + ")");
    Check(seconds >= cue.min_s && seconds <= cue.max_s,
          "sounds " + std::to_string(seconds) + " s");
    // It comes out of silence and goes back into it: no jump at its first or last samples.
    Check(LargestStep(s, a.first, a.first + 4) < a.peak / 4, "no click at its start");
    Check(LargestStep(s, a.last - 3, a.last + 2) < a.peak / 4, "no click at its end");
    if (!output.empty()) SaveWave(output / cue.name, s, rate);
  }

  std::printf("こんぺいとう.rmi, looped once\n");
  tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName((folder / "こんぺいとう.rmi").string());
  music.Open();
  music.WaitUntilReady();
  const int rate = tk::AudioRate();
  std::vector<Lateness> late;
  const Samples heard = Render(music, 2, &late);
  Check(late.size() == 1, "the seam found in the mix (" + std::to_string(late.size()) + ")");
  std::size_t lateSamples = 0;
  for (const Lateness& l : late) lateSamples += l.to - l.from;
  std::printf("  (this check was %.1f ms late to play again; left out)\n",
              1000.0 * double(lateSamples / 2) / rate);
  const Samples s = WithoutLateness(heard, late);
  const Span a = Audible(s, 30);
  const double seconds = double(a.last - a.first) / rate;
  Check(a.peak > 4000 && a.peak < 32767, "heard, unclipped (peak " + std::to_string(a.peak) + ")");
  Check(seconds > 60 && seconds < 120, "two rounds sound " + std::to_string(seconds) + " s");
  // Across the seam, no stretch of silence longer than a mixer buffer or two.
  std::size_t longest_quiet = 0, quiet = 0, seam = a.first;
  for (std::size_t f = a.first; f <= a.last; ++f) {
    if (Level(s, f) <= 30) {
      if (++quiet > longest_quiet) longest_quiet = quiet, seam = f;
    } else {
      quiet = 0;
    }
  }
  const double gap_ms = 1000.0 * double(longest_quiet) / rate;
  Check(gap_ms < 60, "longest silence inside the loop " + std::to_string(gap_ms) + " ms, near " +
                         std::to_string(double(seam) / rate) + " s");
  // The seam lies halfway: the step there is no larger than the tune's own steps.
  const std::size_t seam_at = a.first + (a.last - a.first) / 2, window = rate / 50;
  const int at_seam = LargestStep(s, seam_at - window, seam_at + window);
  const int in_tune = std::max(LargestStep(s, a.first, seam_at - window),
                               LargestStep(s, seam_at + window, a.last));
  Check(at_seam <= in_tune, "no click at the seam (step " + std::to_string(at_seam) +
                                ", the tune's own up to " + std::to_string(in_tune) + ")");
  if (!output.empty()) SaveWave(output / "tune-twice.wav", s, rate);
  std::printf(failures == 0 ? "all sounds pass\n" : "%d check(s) failed\n", failures);
  return failures == 0 ? 0 : 1;
}
