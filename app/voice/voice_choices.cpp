// The reading-aloud choices, kept in the study record's options table.
#include "app/voice/voice_parts.h"

#include <algorithm>

#include "app/stats/study.h"
#include "toolkit/menu.h"

namespace {

// Moves the reading-aloud choices between VoiceParts and the study record under these keys, with
// switches stored as 1 or 0. Without a record, LoadChoices leaves the choices as they are and Keep
// only sets the volume.
constexpr const char* kReadAloud = "read_aloud";
constexpr const char* kVoiceOnly = "voice_only";
constexpr const char* kRhythm = "competition_rhythm";
constexpr const char* kFolder = "voice_folder";
constexpr const char* kVolume = "voice_volume";

}  // namespace

void VoiceParts::LoadChoices() {
  if (!study_.Study) return;
  StudyRecord& r = *study_.Study;
  VoiceChoices& c = choices;
  c.ReadAloud = r.IntOption(kReadAloud, 0) != 0;
  c.VoiceOnly = r.IntOption(kVoiceOnly, 0) != 0;
  c.CompetitionRhythm = r.IntOption(kRhythm, 0) != 0;
  c.Folder = r.TextOption(kFolder);
  // A stored 250 becomes 100; the current volume is passed as the fallback.
  c.Volume = std::clamp(r.IntOption(kVolume, c.Volume), 0, 100);
  // The menu items may not exist yet; CreateVoiceMenuItems sets their checks from the choices
  // itself, so either order works.
  if (ReadAloudItem != nullptr) ReadAloudItem->SetChecked(c.ReadAloud);
  if (VoiceOnlyItem != nullptr) VoiceOnlyItem->SetChecked(c.VoiceOnly);
  // Handed to the device thread, in order with the cues' work.
  if (c.ReadAloud) Player.SetVolume(c.Volume);
}

void VoiceParts::Keep() {
  // Comes before the record check, so a new volume is applied even when it cannot be stored.
  Player.SetVolume(choices.Volume);
  if (!study_.Study) return;
  StudyRecord& r = *study_.Study;
  r.SetIntOption(kReadAloud, choices.ReadAloud ? 1 : 0);
  r.SetIntOption(kVoiceOnly, choices.VoiceOnly ? 1 : 0);
  r.SetIntOption(kRhythm, choices.CompetitionRhythm ? 1 : 0);
  r.SetTextOption(kFolder, choices.Folder);
  r.SetIntOption(kVolume, choices.Volume);
}

