// Launch figures that a process timer cannot see, each from a whole process started as the
// program entry starts the game (run it from a start folder holding the data skeleton,
// under a display):
//   launch_figures first-sound   prints the milliseconds from the window's first paint to
//                                the first loud buffer of the mixed output (run it with
//                                SDL_AUDIODRIVER=disk or dummy), or "silent" after 3 s;
//   launch_figures match         prints the resident set 3 s after launch, then plays one
//                                whole match as the game_bench's WholeMatch does and prints
//                                the resident set after it;
//   launch_figures shots DIR     saves what the screen shows of the window at its first
//                                paint, after the first tick (a fixed deal), with the
//                                results screen and with the instructions open, as PNG
//                                files in DIR, for comparing two builds pixel by pixel.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main.h"
#include "bench/whole_match.h"
#include "toolkit/application.h"
#include "toolkit/first_paint.h"
#include "toolkit/media_player.h"
#include "toolkit/random.h"
#include "tests/support/testing.h"
#include "toolkit/timer.h"

namespace {

using Clock = std::chrono::steady_clock;

bool Loud(const std::vector<std::int16_t>& stereo) {
  for (std::int16_t s : stereo)
    if (s > 300 || s < -300) return true;
  return false;
}

void PlayOneMatch(TZashiki& z) {
  z.timers.TimerP->Fire();  // the first game, as the first tick deals it
  tk::test::PaintPending();
  z.options.Tsuyosa = 1;
  StartMatch(z);
  PlayToTheEnd(z);
}

void SaveShown(TZashiki& z, const std::string& path) {
  tk::test::PaintPending();
  tk::test::Save(tk::test::Shown(&z), path);
}

void SaveShots(TZashiki& z, const std::string& folder) {
  SaveShown(z, folder + "/1-start.png");
  tk::RandSeed(99);
  z.timers.TimerP->Fire();
  SaveShown(z, folder + "/2-dealt.png");
  z.resultsScreen.SBtnResClick(nullptr);
  SaveShown(z, folder + "/3-results.png");
  z.resultsScreen.PanelResult->Hide();
  z.instructions.N11Click(nullptr);
  SaveShown(z, folder + "/4-instructions.png");
  z.instructions.N15Click(nullptr);
  SaveShown(z, folder + "/5-keys.png");
}

}  // namespace

int main(int argc, char** argv) {
  const bool match = argc > 1 && std::strcmp(argv[1], "match") == 0;
  const bool shots = argc > 2 && std::strcmp(argv[1], "shots") == 0;
  tk::Application app(argc, argv);
  TZashiki Zashiki;
  Zashiki.Show();
  tk::Timer poll;
  Clock::time_point painted;
  if (shots) {
    const std::string folder = argv[2];
    tk::AfterFirstPaint(&Zashiki, [&Zashiki, folder] {
      SaveShots(Zashiki, folder);
      std::_Exit(0);
    });
  } else if (match) {
    poll.OnTimer = [&](tk::Object*) {
      poll.SetInterval(0);
      std::printf("resident_3s_MB %.1f\n", ResidentMegabytes());
      tk::RandSeed(99);
      PlayOneMatch(Zashiki);
      std::printf("resident_after_match_MB %.1f\n", ResidentMegabytes());
      std::fflush(stdout);
      std::_Exit(0);
    };
    poll.SetInterval(3000);
  } else {
    tk::AfterFirstPaint(&Zashiki, [&] {
      painted = Clock::now();
      tk::StartCapture();
      poll.OnTimer = [&](tk::Object*) {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - painted).count();
        if (Loud(tk::TakeCapture())) {
          std::printf("first_sound_ms %.1f\n", ms);
          std::fflush(stdout);
          std::_Exit(0);
        }
        tk::StartCapture();
        if (ms > 3000) {
          std::printf("silent\n");
          std::fflush(stdout);
          std::_Exit(1);
        }
      };
      poll.SetInterval(1);
    });
  }
  return app.Run();
}
