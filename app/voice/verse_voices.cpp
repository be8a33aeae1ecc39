// The voices of the verses: the default voice's SSML, or the player's recordings with their
// label files, made ahead, a few kept; the default voice stands in for a recording that
// cannot be used, and the trouble is told once a folder.
#include "app/voice/voice_parts.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/poem_kana.h"
#include "game/practice_reading.h"
#include "game/reading_rhythm.h"
#include "game/spoken_verse.h"
#include "records/audacity_labels.h"
#include "records/file_io.h"
#include "records/voice_folder.h"
#include "toolkit/idle_error.h"
#include "toolkit/translation.h"

namespace {

constexpr std::size_t kKeptVoices = 16;  // two readings' phrases and verses, and the rhythm's leads

// 難波津に咲くやこの花 as a reader says it, in modern kana: its upper verse, and the whole.
constexpr const char* kJokaUpperSaid = "なにわずに　さくやこのはな　ふゆごもり　";
constexpr const char* kJokaSaid = "なにわずに　さくやこのはな　ふゆごもり　いまをはるべと　さくやこのはな　";

// The kana said for a verse, and whether they are historical (the lower verses as written).
std::pair<Text, bool> KanaSaid(int poem, int verse) {
  if (poem == 0) return {sj(kJokaSaid), false};
  const PoemKana& k = KanaOf(poem);
  return verse == 1 ? std::pair{k.recited, false} : std::pair{k.lower, true};
}

std::vector<Syllable> SyllablesSaid(const SpokenPart& part) {
  const Text kana = KanaSaid(part.poem, part.verse).first;
  return part.phrase < 0 ? SyllablesOf(kana) : PhraseSyllables(kana, part.phrase);
}

bool IsRegular(const std::string& path) {
  std::error_code e;
  return std::filesystem::is_regular_file(path, e);
}

bool Exists(const std::string& path) {
  std::error_code e;
  return std::filesystem::exists(std::filesystem::symlink_status(path, e));
}

// The label file's starts, one a syllable of the verse; throws naming the file and line.
std::vector<double> LabelStarts(const std::string& path, std::size_t syllables) {
  LabelFile f = ParseLabelFile(ReadFileBytes(path));
  if (f.errorLine > 0)
    throw std::runtime_error(FillIn(Tr("Voice", "ラベルファイル「%1」の %2 行目「%3」が読めません：%4。"),
                                    {path, std::to_string(f.errorLine), f.errorText, f.errorWhy}));
  if (f.labels.size() != syllables)
    throw std::runtime_error(
        FillIn(Tr("Voice", "ラベルファイル「%1」のラベルは %2 個ですが、句の音は %3 個です。"),
               {path, std::to_string(f.labels.size()), std::to_string(syllables)}));
  std::vector<double> starts;
  for (const SoundLabel& l : f.labels) starts.push_back(l.startS);
  return starts;
}

}  // namespace

const VoiceParts::Kept* VoiceParts::Find(const std::string& source, const SpokenPart& part) const {
  for (const Kept& k : kept_)
    if (k.source == source && k.part == part) return &k;
  return nullptr;
}

const VoiceParts::Kept& VoiceParts::Keep(Kept kept) {
  kept_.push_back(std::move(kept));
  if (kept_.size() > kKeptVoices) kept_.pop_front();
  return kept_.back();
}

tk::Voice VoiceParts::DefaultVoice(const SpokenPart& part) {
  if (const Kept* k = Find(std::string(), part)) return k->voice;
  const bool historical = KanaSaid(part.poem, part.verse).second;
  return Keep({std::string(), part, tk::MakeSpeech(SpeechMarkup(SyllablesSaid(part), historical))}).voice;
}

const VoiceParts::Kept* VoiceParts::RecordedVoice(const SpokenPart& part, bool& silent) {
  silent = false;
  const std::string folder = choices.Folder;
  if (const Kept* k = Find(folder, part)) return k;
  const SpokenPart whole{part.poem, part.verse, -1};
  const Kept* all = Find(folder, whole);
  if (all == nullptr) {
    const std::vector<std::string> names =
        part.poem == 0 ? JokaRecordingNames() : RecordingNames(part.poem, part.verse);
    std::string found;
    for (const std::string& name : names) {
      const std::string path = folder + "/" + name;
      if (IsRegular(path)) {
        found = path;
        break;
      }
      if (Exists(path)) {
        Told(FillIn(Tr("Voice", "録音「%1」は普通のファイルではありません。録音のない句は既定の声で読みます。"),
                    {path}));
        return nullptr;
      }
    }
    if (found.empty()) {
      Told(FillIn(Tr("Voice", "録音のフォルダ「%1」に「%2」（.wav、.ogg、.flac）がありません。"
                              "録音のない句は既定の声で読みます。"),
                  {folder, names.front()}));
      return nullptr;
    }
    const std::string labels = folder + "/" + LabelFileName(found.substr(folder.size() + 1));
    const bool labelled = Exists(labels);
    tk::Voice::Marks marks;
    if (labelled) {
      const std::size_t count = SyllablesSaid(whole).size();
      marks = [labels, count]() -> std::optional<std::vector<double>> { return LabelStarts(labels, count); };
    }
    all = &Keep({folder, whole, tk::MakeRecording(found, std::move(marks)), labelled});
    watched_.emplace_back(folder, all->voice);
  }
  if (part.phrase < 0) return all;
  if (!all->labelled) {
    silent = part.phrase > 0;
    return part.phrase == 0 ? all : nullptr;
  }
  // A phrase of a labelled recording: from its first syllable's label to the next phrase's.
  const Text kana = KanaSaid(part.poem, part.verse).first;
  const std::vector<Syllable> every = SyllablesOf(kana);
  int from = -1, to = static_cast<int>(every.size());
  for (int i = 0; i < static_cast<int>(every.size()); ++i) {
    if (every[std::size_t(i)].phrase == part.phrase && from < 0) from = i;
    if (every[std::size_t(i)].phrase > part.phrase) {
      to = i;
      break;
    }
  }
  if (from < 0) {
    silent = true;  // past the verse's last phrase
    return nullptr;
  }
  const tk::Voice wholeVoice = all->voice;
  return &Keep({folder, part, tk::VoicePart(wholeVoice, from, to), true});
}

void VoiceParts::Prepare(const SpokenPart& part) {
  if (SyllablesSaid(part).empty()) return;  // past the verse's last phrase
  bool silent = false;
  if (!choices.Folder.empty() && (RecordedVoice(part, silent) != nullptr || silent)) {
    if (!silent) DefaultVoice(part);  // the stand-in, should the recording fail
    return;
  }
  DefaultVoice(part);
}

void VoiceParts::Play(const SpokenPart& part) {
  if (SyllablesSaid(part).empty()) return;  // the third stage of a lower verse says nothing
  bool silent = false;
  const Kept* recorded = choices.Folder.empty() ? nullptr : RecordedVoice(part, silent);
  if (silent) return;
  if (recorded != nullptr) {
    const tk::Voice voice = recorded->voice;
    Player.Play(voice, DefaultVoice(part));
  } else {
    Player.Play(DefaultVoice(part));
  }
}

tk::Voice VoiceParts::WholeVoice(const SpokenPart& part, bool& recorded) {
  bool silent = false;
  const Kept* kept = choices.Folder.empty() ? nullptr : RecordedVoice(part, silent);
  recorded = kept != nullptr;
  if (kept != nullptr) return kept->voice;
  return DefaultVoice(part);
}

void VoiceParts::PlayLed(const SpokenPart& verse, std::optional<PracticeVoice::Lead> lead) {
  bool recorded = false;
  const tk::Voice said = WholeVoice(verse, recorded);
  if (!lead) {
    if (recorded)
      Player.Play(said, DefaultVoice(verse));
    else
      Player.Play(said);
    return;
  }
  const RhythmPlan plan = CompetitionRhythm(lead->position, lead->previousPoem, 0);
  const SpokenPart leading{plan.joka ? 0 : plan.leadPoem, 2, -1};
  bool leadRecorded = false;
  const tk::Voice before = WholeVoice(leading, leadRecorded);
  const int position = lead->position, previous = lead->previousPoem;
  auto gap = [position, previous](long long leadMs) {
    return CompetitionRhythm(position, previous, leadMs).upperAtMs;
  };
  // The gap runs from the lead's lower verse: the 序歌's is its last two phrases.
  const int anchor = plan.joka ? static_cast<int>(SyllablesOf(sj(kJokaUpperSaid)).size()) : 0;
  const tk::Voice led = tk::VoiceSequence(before, anchor, said, gap);
  if (recorded || leadRecorded)
    Player.Play(led, tk::VoiceSequence(DefaultVoice(leading), anchor, DefaultVoice(verse), gap));
  else
    Player.Play(led);
}

void VoiceParts::Told(const std::string& why) {
  if (toldFolder_ == choices.Folder) return;
  toldFolder_ = choices.Folder;
  tk::ShowErrorWhenIdle(why);
}

void VoiceParts::TellTrouble() {
  for (auto it = watched_.begin(); it != watched_.end();) {
    const tk::Voice::State now = it->second.Now();
    if (now == tk::Voice::State::Making) {
      ++it;
      continue;
    }
    if (now == tk::Voice::State::Failed && it->first == choices.Folder)
      Told(FillIn(Tr("Voice", "%1録音の使えない句は既定の声で読みます。"), {it->second.Error()}));
    it = watched_.erase(it);
  }
  std::string why;
  if (!toldSpeech_ && choices.ReadAloud && tk::SpeechAvailable(&why) == tk::SpeechState::Unavailable) {
    toldSpeech_ = true;
    tk::ShowErrorWhenIdle(FillIn(Tr("Voice", "読み上げの声が使えないので、声なしで続けます（%1）。"), {why}));
  }
}
