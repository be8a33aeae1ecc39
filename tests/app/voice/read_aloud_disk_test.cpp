// A whole plain match read aloud by the default voice through SDL's disk driver, and a
// folder of recordings read the same way, checked in the file the driver wrote: speech
// begins at each reading, each phrase sample for sample where its marks say, and the
// moments the game recorded against the moments the mixer sent those samples out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/options/card_set_window.h"
#include "app/voice/voice_window.h"
#include "game/card_sets.h"
#include "game/kimariji_practice.h"
#include "game/poem_kana.h"
#include "game/reading_rhythm.h"
#include "game/voice_practice.h"
#include "game/spoken_verse.h"
#include "tests/app/game_fixture.h"
#include "tests/app/voice/heard_voice.h"
#include "tests/support/testing.h"
#include "toolkit/audio/back_end.h"
#include "toolkit/dialogs.h"
#include "toolkit/file_dialog.h"
#include "toolkit/media_player.h"
#include "toolkit/voice.h"

namespace fs = std::filesystem;

namespace {

using tk::test::Until;

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<std::int16_t> ReadSamples(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> s(bytes.size() / 2);
  std::copy_n(bytes.data(), s.size() * 2, reinterpret_cast<char*>(s.data()));
  return s;
}

class ReadAloudDiskTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    out_ = Folder() / "disk.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
    // Only the voice is heard: the cues' files are left out, the music is switched off.
    for (const char* cue : {"yomu.wav", "Ta.wav", "koma.wav"}) fs::remove(Folder() / "音源" / cue);
    UseRealPlayers();
  }
  const MatchState& M() { return game->match.State(); }
  int Slot() { return M().YomiNo[M().QuesNo]; }
  int Poem() { return M().HudaNo[Slot()]; }
  void Take(int slot) {
    tk::test::MouseDown(game->board.IG, (slot - 1) % 10 * game->board.CellW + game->board.CellW / 2,
                        (slot - 1) / 10 * game->board.CellH + game->board.CellH / 2);
  }
  void FireUntilShown() {
    for (int n = 0; n < 400 && !(M().YomiTick > 0 && !M().Decoy); ++n) game->timers.TimerP->Fire();
  }
  // Plays a whole match taking each card once two syllables of its first phrase are heard
  // (or a quarter second of a recording without labels);
  // for each reading the poem and the moments the game recorded.
  struct Read {
    int poem;
    long long startMs, secondMs;  // 0 when unknown (a recording without labels has no marks)
    std::shared_ptr<const tk::audio::VoiceClip> clip;
  };
  std::vector<Read> PlayWholeMatch() {
    std::vector<Read> read;
    tk::VoicePlayer& p = game->voice.Player;
    game->side.BtnStartClick(nullptr);
    for (int q = 1; q <= 40; ++q) {
      FireUntilShown();
      EXPECT_EQ(M().QuesNo, q);
      const int poem = Poem();
      EXPECT_TRUE(Until([&] {
        if (p.Sounded() == tk::VoicePlayer::Played::Pending || !p.StartHeardMs()) return false;
        if (p.PlayedClip()->marks.size() < 2) return NowMs() > *p.StartHeardMs() + 250;
        const auto second = p.MarkHeardMs(1);
        return second && NowMs() > *second;
      })) << q;
      read.push_back({poem, p.StartHeardMs().value_or(0), p.MarkHeardMs(1).value_or(0), p.PlayedClip()});
      Take(Slot());
    }
    EXPECT_FALSE(M().Playing);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the file written out
    return read;
  }

  fs::path out_;
};

}  // namespace

TEST_F(ReadAloudDiskTest, AWholePlainMatchIsReadAloudAsTheFileShows) {
  TZashiki& z = Start();
  FirstTick();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  z.sounds.N24Click(nullptr);
  z.voice.ReadAloudItem->Trigger();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::size_t before = fs::file_size(out_) / 4;
  tk::StartCapture();
  const std::vector<Read> read = PlayWholeMatch();
  const auto captured = tk::TakeCapture();
  const auto times = tk::CaptureTimes();
  const std::vector<std::int16_t> file = ReadSamples(out_);
  const int volume = z.voice.choices.Volume * 128 / 100, rate = tk::AudioRate();

  std::size_t atFile = before, atCapture = 0;
  std::vector<double> errors;
  for (std::size_t q = 0; q < read.size(); ++q) {
    const auto& clip = read[q].clip;
    ASSERT_TRUE(clip) << q;
    EXPECT_EQ(clip->marks.size(), PhraseSyllables(KanaOf(read[q].poem).recited, 0).size()) << q;
    ASSERT_GE(clip->marks.size(), 2u);
    // Speech begins at this reading, after the last, and holds the phrase's samples up to
    // its second syllable (the card is taken once it is heard), where the marks put them.
    const long long whole = clip->marks[1];
    const std::size_t f = heard::FindClip(file, atFile, *clip, volume, whole);
    ASSERT_NE(f, heard::kNone) << "reading " << q + 1 << " in the file";
    atFile = f + 1;
    const std::size_t c = heard::FindClip(captured, atCapture, *clip, volume, whole);
    ASSERT_NE(c, heard::kNone) << "reading " << q + 1 << " in the capture";
    atCapture = c + 1;
    // What the game recorded as heard, against when the mixer sent those frames out.
    errors.push_back(read[q].startMs - heard::MixedAtMs(times, c, clip->channels, rate));
    errors.push_back(read[q].secondMs - heard::MixedAtMs(times, c + std::size_t(clip->marks[1]), clip->channels, rate));
  }
  std::sort(errors.begin(), errors.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
  // Within the 5 ms a player's take may be off by (the benchmark gives the figures).
  EXPECT_LT(std::abs(errors[errors.size() * 95 / 100]), 5.0) << "p95 of the recorded moments' error";
}

TEST_F(ReadAloudDiskTest, AFolderOfRecordingsIsReadTheSameWayAndItsBadFilesToldOnce) {
  TZashiki& z = Start();
  FirstTick();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  z.sounds.N24Click(nullptr);
  // Every poem dealt recorded: by the default voice, labelled for the even readings and not
  // for the odd ones, but readings 5 and 6, an empty file and a bad label file; WAV but for
  // readings 2 and 3.
  const fs::path folder = Folder() / "recordings";
  fs::create_directory(folder);
  std::vector<tk::Voice> made(41, tk::MakeSpeech("<speak></speak>"));
  for (int q = 1; q <= 40; ++q) {
    const int poem = M().HudaNo[M().YomiNo[q]];
    char stem[16];
    std::snprintf(stem, sizeof stem, "%03d-kami", poem);
    if (q == 5) {
      std::ofstream(folder / (std::string(stem) + ".wav"));
      continue;
    }
    made[std::size_t(q)] = tk::MakeSpeech(SpeechMarkup(SyllablesOf(KanaOf(poem).recited), false));
    ASSERT_TRUE(Until([&] { return made[std::size_t(q)].Now() != tk::Voice::State::Making; }));
    std::ofstream(folder / (std::string(stem) + ".wav"), std::ios::binary) << tk::WaveFileOf(made[std::size_t(q)]);
    if (q == 2 || q == 3) {
      // Reading 2 from FLAC (labelled), reading 3 from Ogg Vorbis (not labelled).
      const fs::path wav = folder / (std::string(stem) + ".wav");
      const fs::path other = folder / (std::string(stem) + (q == 2 ? ".flac" : ".ogg"));
      ASSERT_EQ(std::system(("sox -q '" + wav.string() + "' '" + other.string() + "'").c_str()), 0) << "sox";
      fs::remove(wav);
    }
    if (q % 2 == 1 && q != 6) continue;
    std::string labels;
    const std::vector<long long> marks = made[std::size_t(q)].MarkMs();
    for (long long m : marks) labels += std::to_string(m / 1000.0) + "\t" + std::to_string(m / 1000.0) + "\t\n";
    if (q == 6) labels = "0.0\t0.1\tな\nnot a label\n";
    std::ofstream(folder / (std::string(stem) + ".txt"), std::ios::binary) << labels;
  }
  z.voice.ReadAloudItem->Trigger();
  z.voice.choices.Folder = folder.string();
  z.voice.Keep();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::size_t before = fs::file_size(out_) / 4;
  const std::vector<Read> read = PlayWholeMatch();
  tk::test::RunEventsFor(50);
  const std::vector<std::int16_t> file = ReadSamples(out_);
  const int volume = z.voice.choices.Volume * 128 / 100, rate = tk::AudioRate();

  std::size_t at = before;
  for (int q = 1; q <= 40; ++q) {
    // Labelled, the recording's first phrase; unlabelled, the whole recording from its start;
    // unusable, the default voice's first phrase.
    const bool fallback = q == 5 || q == 6;
    const auto& clip = read[std::size_t(q - 1)].clip;
    ASSERT_TRUE(clip) << q;
    const std::size_t marks = fallback || q % 2 == 0 ? PhraseSyllables(KanaOf(read[std::size_t(q - 1)].poem).recited, 0).size() : 0;
    EXPECT_EQ(clip->marks.size(), marks) << "reading " << q;
    if (!fallback && q != 3) {
      // The recording itself: its first frames are the file's as written (Ogg Vorbis loses
      // some on the way, FLAC none).
      const auto& whole = made[std::size_t(q)].Clip();
      ASSERT_TRUE(whole);
      EXPECT_TRUE(std::equal(clip->samples.begin(), clip->samples.begin() + 2000, whole->samples.begin())) << q;
    }
    const std::size_t f = heard::FindClip(file, at, *clip, volume, rate / 10);
    ASSERT_NE(f, heard::kNone) << "reading " << q;
    at = f + 1;
  }
  int told = 0;
  for (const tk::ShownBox& b : tk::ShownBoxes()) told += b.kind == tk::BoxKind::Error;
  EXPECT_EQ(told, 1) << "the folder's trouble, once";
}

namespace {

class PracticeAloudDiskTest : public ReadAloudDiskTest {
 protected:
  const VoicePractice& Mode() { return dynamic_cast<const VoicePractice&>(game->match.Mode()); }
  // The practice's reading at QuesNo once its first syllable is heard, taken as soon as its
  // decisive syllable is heard: the played clip and the decisive syllable's index.
  struct Heard {
    int poem, decisive;
    std::shared_ptr<const tk::audio::VoiceClip> clip;
  };
  Heard TakeWhenDecided() {
    tk::VoicePlayer& p = game->voice.Player;
    const int q = M().QuesNo;
    for (int n = 0; n < 3000 && M().QuesNo == q && !(M().YomiTick > 0 && !M().Decoy); ++n) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPracticeTimerMs));
      game->timers.TimerP->Fire();
    }
    EXPECT_GT(M().YomiTick, 0) << "reading " << q << " shown";
    const int decisive = Mode().CurrentReading().decisive;
    Until([&] { return p.MarkHeardMs(decisive) && NowMs() >= *p.MarkHeardMs(decisive); }, 20000);
    game->timers.TimerP->Fire();
    Heard h{Poem(), decisive, p.PlayedClip()};
    Take(Slot());
    return h;
  }
  // With `syllableGroup` (札の組's 初めの音, from 1) only that group's poems are dealt, a
  // practice of a few cards; otherwise the forty of the range.
  TZashiki& StartPractice(bool rhythm, int syllableGroup = 0) {
    TZashiki& z = Start();
    FirstTick();
    EXPECT_TRUE(tk::AudioDeviceOpen());
    z.sounds.N24Click(nullptr);
    z.voice.ReadAloudItem->Trigger();
    z.voice.choices.CompetitionRhythm = rhythm;
    z.voice.Keep();
    z.study.KimarijiPracticeItem->Trigger();
    if (syllableGroup > 0) {
      z.study.CardSetItem->Trigger();
      tk::test::ClickItem(z.study.CardSetWindow->RGKind, static_cast<int>(CardSetKind::FirstSyllable));
      z.study.CardSetWindow->WhichBox->Choose(syllableGroup - 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    z.side.BtnStartClick(nullptr);
    EXPECT_NE(dynamic_cast<const VoicePractice*>(&z.match.Mode()), nullptr) << "paced by the voice";
    return z;
  }
};

// The first frame from `from` at least `level` loud.
std::size_t Loud(const std::vector<std::int16_t>& s, std::size_t from, int level = 200) {
  for (std::size_t f = from; 2 * f < s.size(); ++f)
    if (std::abs(int(s[2 * f])) >= level) return f;
  return s.size() / 2;
}

}  // namespace

// The eight poems that begin with な: a verse needs syllables past the first to be told
// from those still to be read, fewer as they are read, until the last is decided at its
// first. The practice is played whole, to its end, at the voice's pace; its lead-ins alone
// take two seconds a reading in real time, so a group of eight stands in for forty cards.
TEST_F(PracticeAloudDiskTest, AWholePracticeIsPacedByTheVoiceAsTheFileShows) {
  const int na = 12;  // the な group among 初めの音
  ASSERT_EQ(U8(TomofudaGroups()[na - 1].syllable), "な");
  TZashiki& z = StartPractice(false, na);
  const std::vector<int>& group = TomofudaGroups()[na - 1].poems;
  ASSERT_EQ(group.size(), 8u);
  ASSERT_EQ(M().QuesMax, 8);
  const std::size_t before = fs::file_size(out_) / 4;
  std::vector<Heard> heard;
  std::vector<std::string> takes;
  for (int q = 1; q <= 8 && M().Playing; ++q) heard.push_back(TakeWhenDecided());
  EXPECT_FALSE(M().Playing);
  ASSERT_EQ(heard.size(), 8u);
  std::vector<int> poems, decisive;
  for (const Heard& h : heard) poems.push_back(h.poem), decisive.push_back(h.decisive);
  EXPECT_TRUE(std::is_permutation(poems.begin(), poems.end(), group.begin())) << "each poem of the group read once";
  // Decided among the poems still to be read: the last at its first syllable, the first
  // later than that.
  EXPECT_EQ(decisive.back(), 0);
  EXPECT_GT(decisive.front(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<std::int16_t> file = ReadSamples(out_);
  const int volume = z.voice.choices.Volume * 128 / 100;
  std::size_t at = before;
  for (std::size_t q = 0; q < heard.size(); ++q) {
    const auto& clip = heard[q].clip;
    ASSERT_TRUE(clip);
    // The whole verse's syllables, marked, and its sound up to the decisive one in the file.
    EXPECT_EQ(clip->marks.size(), SyllablesOf(KanaOf(heard[q].poem).recited).size()) << q;
    const std::size_t f = heard::FindClip(file, at, *clip, volume, clip->marks[std::size_t(heard[q].decisive)]);
    ASSERT_NE(f, heard::kNone) << "reading " << q + 1;
    at = f + 1;
  }
  // Every take was timed from the decisive syllable as heard: a few ms after it.
  int status = 0;
  const std::string readings = RunProgram("--readings", status);
  int timed = 0;
  for (std::size_t line = readings.find('\n'); line != std::string::npos; line = readings.find('\n', line + 1)) {
    std::vector<std::string> cells;
    std::size_t a = line + 1;
    for (std::size_t b; (b = readings.find_first_of(",\n", a)) != std::string::npos && readings[b] == ','; a = b + 1)
      cells.push_back(readings.substr(a, b - a));
    if (cells.size() < 11 || cells[9].empty()) continue;
    const int ms = std::stoi(cells[11]);
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 400) << "taken as soon as the decisive syllable was heard";
    ++timed;
  }
  EXPECT_EQ(timed, 8);
}

TEST_F(PracticeAloudDiskTest, TheCompetitionRhythmLeadsEachVerseAtTheSameGap) {
  TZashiki& z = StartPractice(true);
  const std::size_t before = fs::file_size(out_) / 4;
  std::vector<Heard> heard;
  for (int q = 1; q <= 3; ++q) heard.push_back(TakeWhenDecided());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<std::int16_t> file = ReadSamples(out_);
  const int volume = z.voice.choices.Volume * 128 / 100, rate = tk::AudioRate();
  std::size_t at = before;
  for (std::size_t q = 0; q < heard.size(); ++q) {
    const auto& clip = heard[q].clip;
    ASSERT_TRUE(clip);
    const std::size_t f = heard::FindClip(file, at, *clip, volume, clip->marks[std::size_t(heard[q].decisive)]);
    ASSERT_NE(f, heard::kNone) << "reading " << q + 1;
    at = f + 1;
    // From the first sound of the lead's lower verse (the 序歌's is its last two phrases) to
    // the verse's first sound, heard in the file: the 5 s of the lower verse, 3 s of its 余韻
    // and 1 s of breath; a lead that sounds longer than 8 s is followed by the breath.
    ASSERT_GE(clip->leadAt, 0) << "led, reading " << q + 1;
    const int level = tk::kOnsetLevel * volume / 128;
    const std::size_t leadOnset = Loud(file, f + std::size_t(clip->leadAt), level);
    const std::size_t verseAt = f + std::size_t(clip->marks[0]);
    std::size_t leadEnd = verseAt;
    while (leadEnd > leadOnset && std::abs(int(file[2 * (leadEnd - 1)])) < level) --leadEnd;
    const double leadMs = double(leadEnd - leadOnset) * 1000 / rate;
    const double gapMs = double(Loud(file, verseAt, level) - leadOnset) * 1000 / rate;
    const double target = std::max<double>(kRhythmLowerMs + kRhythmHoldMs, leadMs) + kRhythmBreathMs;
    EXPECT_NEAR(gapMs, target, 50) << "reading " << q + 1 << ", the lead sounding " << leadMs << " ms";
    // The breath before the verse is silent.
    EXPECT_GE(Loud(file, verseAt - std::size_t(rate) / 2), verseAt) << "reading " << q + 1;
  }
}
