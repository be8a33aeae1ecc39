#include "app/options/fit_screen.h"

#include <cmath>
#include <string>

#include "app/stats/study.h"
#include "game/board_layout.h"
#include "records/study_record.h"
#include "toolkit/application.h"

namespace {

bool SameScale(double a, double b) { return std::fabs(a - b) < 0.005; }

double ScaleFor(bool fit) { return fit ? FittingScale() : 1.0; }

}  // namespace

double FittingScale() {
  int width = 0, height = 0;
  tk::WorkArea(width, height);
  if (width <= 0 || height <= 0) return 1.0;
  // The work area in the desktop's own pixels: a scale the program started at is undone.
  const double started = tk::StartedScale();
  return FitScale(static_cast<int>(width * started), static_cast<int>(height * started));
}

void StartAtTheChosenScale(StudyRecord& kept) {
  const double wanted = ScaleFor(kept.FitToScreen());
  if (!SameScale(wanted, tk::StartedScale())) tk::RestartAtScale(wanted);
}

bool TakeFitToScreen(StudyParts& study, const std::function<void()>& saveSettings, bool fit) {
  if (fit == study.FitToScreen) return false;
  study.FitToScreen = fit;
  if (study.Study) study.Study->SetFitToScreen(fit);
  const double wanted = ScaleFor(fit);
  if (SameScale(wanted, tk::StartedScale())) return false;
  saveSettings();
  study.Study.reset();  // its last writes are in the file before the new start
  tk::RestartAtScale(wanted);
  return true;
}
