#pragma once
// Reading aloud: the switches after a separator in menu "音楽", the voice window, and the
// voices of the verses read, made ahead on the speech thread and played as they are shown.
// The choices are kept in the study record's options table.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/practice_reading.h"
#include "game/voice_practice.h"
#include "toolkit/voice.h"

class TZashiki;
class TVoiceWindow;
namespace tk {
class MenuItem;
class Object;
}  // namespace tk

// What the player chose, as kept in the record.
struct VoiceChoices {
  bool ReadAloud = false;          // read_aloud
  bool VoiceOnly = false;          // voice_only: the reader's text hidden while a verse is read
  bool CompetitionRhythm = false;  // competition_rhythm: 5-3-1-6, the 序歌 first
  std::string Folder;              // voice_folder: recordings (UTF-8), empty for the default voice
  int Volume = 80;                 // voice_volume, 0..100
};

// What a voice says: a phrase (from 0) of poem n's verse (1 upper, 2 lower), the whole verse
// (phrase -1), or the 序歌 (poem 0).
struct SpokenPart {
  int poem = 0;
  int verse = 1;
  int phrase = -1;
  bool operator==(const SpokenPart&) const = default;
};

class VoiceParts {
 public:
  explicit VoiceParts(TZashiki& window) : z(window) {}

  VoiceChoices choices;
  tk::MenuItem* ReadAloudItem = nullptr;    // "読み上げＯＮ／ＯＦＦ"
  tk::MenuItem* VoiceOnlyItem = nullptr;    // "声だけＯＮ／ＯＦＦ"
  tk::MenuItem* VoiceChoiceItem = nullptr;  // "読み上げの声…"
  TVoiceWindow* VoiceWindow = nullptr;      // made when first asked for
  tk::VoicePlayer Player;
  // The phrase said last in the plain match: its reading, card and stage; Start forgets it,
  // so the reading it restarts is said again.
  struct Said {
    int position = 0, slot = -1, stage = 0;
    bool operator==(const Said&) const = default;
  };
  Said LastSaid;
  // The kimariji practice's voice, and what its reading mode was made with.
  std::unique_ptr<PracticeVoice> Reciter;
  bool PracticeVoiced = false;
  bool PracticeRhythm = false;
  // A reading by syllables whose text 声だけ held back, drawn whole with the answer.
  std::optional<PracticeReading> HiddenReading;

  // app/voice/voice_menu.cpp.
  void ReadAloudItemClick(tk::Object* Sender);
  void VoiceOnlyItemClick(tk::Object* Sender);
  void VoiceChoiceItemClick(tk::Object* Sender);
  // Keeps the choices in the record and applies the volume.
  void Keep();

  // app/voice/verse_voices.cpp. Makes the voice of a part ahead, when first asked for: the
  // folder's recording when it has one, else the default voice.
  void Prepare(const SpokenPart& part);
  // Plays it, with the default voice standing in should the recording fail. A phrase after
  // the first of a recording without labels says nothing: the whole recording was read
  // with the first.
  void Play(const SpokenPart& part);
  // The kimariji practice: the whole verse, led in the competition's rhythm by `lead` (the
  // 序歌, poem 0, or a lower verse) at the rhythm's gap.
  void PlayLed(const SpokenPart& verse, std::optional<PracticeVoice::Lead> lead);
  // Tells, once, what kept a voice from sounding: no speech library, or a folder's bad file
  // (once a folder). Run at the reading timer's ticks.
  void TellTrouble();

  // What the reading shows and says, for the panels that hold no window: app/voice/
  // voice_hiding.cpp, voice_only.cpp, plain_reading_voice.cpp and practice_voice.cpp.
  bool HidesReader();
  void ShowHiddenVerse(int poem);
  void SpeakShownVerse(int slot);
  void ChoosePractice();

 private:
  struct Kept {
    std::string source;  // the folder, or empty for the default voice
    SpokenPart part;
    tk::Voice voice;
    bool labelled = true;  // a recording with its label file beside it
  };
  tk::Voice DefaultVoice(const SpokenPart& part);
  // The folder's recording of a whole verse when it has one, else the default voice.
  tk::Voice WholeVoice(const SpokenPart& part, bool& recorded);
  // The folder's recording of the part; nullptr when it has none (told), and a silent
  // part for the later phrases of an unlabelled one.
  const Kept* RecordedVoice(const SpokenPart& part, bool& silent);
  const Kept* Find(const std::string& source, const SpokenPart& part) const;
  const Kept& Keep(Kept kept);
  void Told(const std::string& why);

  TZashiki& z;
  std::deque<Kept> kept_;  // the few made last
  std::deque<std::pair<std::string, tk::Voice>> watched_;  // recordings, by folder, not yet known good
  std::string toldFolder_;     // the folder whose trouble was told
  bool toldSpeech_ = false;
};

// The menu items, after a separator at the end of "音楽".
void CreateVoiceMenuItems(TZashiki& z);
// Reads the choices from the record once it is open.
void LoadVoiceChoices(TZashiki& z);
// 声だけ: while a verse is read aloud the reader display shows no text (only while the voice
// can speak: without it the text is all there is).
bool HidesReader(TZashiki& z);
// The answer is shown (a take, the computer's, the answer's tick): the verse read comes back
// to the reader display, whole, the practice's kimariji marked.
void ShowHiddenVerse(TZashiki& z, int poem);

// The plain match: the phrase the reader display has just added, read aloud; the next
// reading's verse is made meanwhile.
void SpeakShownVerse(TZashiki& z, int slot);
