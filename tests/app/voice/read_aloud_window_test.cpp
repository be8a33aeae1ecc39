// Reading aloud in the real window, through the real mixer (SDL's dummy driver): the switches
// and their keeping, each phrase of the plain match said as it is shown, 声だけ, the music
// lower under the voice, and a folder of recordings made here from the default voice.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/poem_kana.h"
#include "game/reader_romaji.h"
#include "game/spoken_verse.h"
#include "game/voice_practice.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "tests/toolkit/listening.h"
#include "app/voice/voice_window.h"
#include "toolkit/dialogs.h"
#include "toolkit/file_dialog.h"
#include "toolkit/media_player.h"
#include "toolkit/voice.h"

namespace fs = std::filesystem;

namespace {

using tk::test::Until;

// How many syllables the voice played last said, by the marks it was heard at.
int HeardMarks(const tk::VoicePlayer& p) {
  int n = 0;
  while (p.MarkHeardMs(n)) ++n;
  return n;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class ReadAloudTest : public GameTest {
 protected:
  const MatchState& M() { return game->match.State(); }
  int Slot() { return M().YomiNo[M().QuesNo]; }
  int Poem() { return M().HudaNo[Slot()]; }
  TZashiki& StartReal() {
    UseRealPlayers();
    TZashiki& z = Start();
    FirstTick();
    EXPECT_TRUE(tk::AudioDeviceOpen());
    return z;
  }
  void Take(int slot) {
    tk::test::MouseDown(game->board.IG, (slot - 1) % 10 * game->board.CellW + game->board.CellW / 2,
                        (slot - 1) / 10 * game->board.CellH + game->board.CellH / 2);
  }
  void FireUntilTick(int tick) {
    for (int n = 0; n < 200 && M().YomiTick < tick; ++n) game->timers.TimerP->Fire();
  }
  int ReaderTexts() {
    int n = 0;
    for (const auto& c : game->side.IU->GetCanvas().Calls()) n += c.kind == tk::DrawCall::Text;
    game->side.IU->GetCanvas().Calls().clear();
    return n;
  }
  // The reader's texts drawn in the kimariji's colour since the calls were last cleared.
  int KimarijiTexts() {
    int n = 0;
    for (const auto& c : game->side.IU->GetCanvas().Calls())
      n += c.kind == tk::DrawCall::Text && c.fontColor == kKimarijiColor;
    return n;
  }
  static int Syllables(int poem, int phrase) {
    return static_cast<int>(PhraseSyllables(KanaOf(poem).recited, phrase).size());
  }
};

}  // namespace

TEST_F(ReadAloudTest, TheSwitchesAreOffAtFirstAndKeptInTheRecord) {
  TZashiki& z = Start();
  FirstTick();
  EXPECT_FALSE(z.voice.choices.ReadAloud);
  EXPECT_FALSE(z.voice.ReadAloudItem->Checked());
  // Off, a match reads as it always did: the phrases drawn, nothing said.
  z.side.BtnStartClick(nullptr);
  FireUntilTick(30);
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Nothing);
  EXPECT_FALSE(z.voice.Player.Sounding());

  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.voice.VoiceChoiceItem->Trigger();
  tk::test::ClickItem(z.voice.VoiceWindow->RGrpRhythm, 1);
  tk::test::ClickItem(z.voice.VoiceWindow->RGrpVolume, 1);
  EXPECT_TRUE(z.voice.ReadAloudItem->Checked());
  EXPECT_TRUE(z.voice.VoiceOnlyItem->Checked());
  z.BtnExitClick(nullptr);
  game.reset();

  TZashiki& again = Start();
  EXPECT_TRUE(again.voice.choices.ReadAloud);
  EXPECT_TRUE(again.voice.choices.VoiceOnly);
  EXPECT_TRUE(again.voice.choices.CompetitionRhythm);
  EXPECT_EQ(again.voice.choices.Volume, 40);
  EXPECT_TRUE(again.voice.ReadAloudItem->Checked());
  EXPECT_EQ(ReadFile("Data/ﾊﾟﾗﾒｰﾀ.dat").find("read"), std::string::npos) << "not in the settings file";
}

TEST_F(ReadAloudTest, ThePlainMatchSaysEachPhraseAsItIsShown) {
  TZashiki& z = StartReal();
  z.sounds.N24Click(nullptr);  // the music off
  z.voice.ReadAloudItem->Trigger();
  tk::StartCapture();
  z.side.BtnStartClick(nullptr);
  const int poem = Poem();
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); })) << "the first phrase";
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Voice);
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(poem, 0));
  const long long first = *z.voice.Player.StartHeardMs();
  EXPECT_GT(listening::Listen(tk::TakeCapture(), tk::AudioRate()).seconds, 0.3) << "heard";

  // The first reading tick draws the first phrase again: it is not said again.
  z.timers.TimerP->Fire();
  z.timers.TimerP->Fire();
  z.timers.TimerP->Fire();
  ASSERT_GE(M().YomiTick, 1);
  EXPECT_EQ(z.voice.Player.StartHeardMs(), first);
  FireUntilTick(15);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); })) << "the second";
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(poem, 1));
  FireUntilTick(30);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); })) << "the third";
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(poem, 2));
  // Each syllable is heard after the one before, and the marks are where the speech put them.
  for (int i = 1; i < Syllables(poem, 2); ++i)
    EXPECT_GT(*z.voice.Player.MarkHeardMs(i), *z.voice.Player.MarkHeardMs(i - 1));

  // A take moves on; the next reading's first phrase is said at its showing.
  Take(Slot());
  ASSERT_EQ(M().QuesNo, 2);
  FireUntilTick(1);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); }));
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(Poem(), 0));

  // Switched off, the voice stops and no phrase is said.
  z.voice.ReadAloudItem->Trigger();
  EXPECT_FALSE(z.voice.Player.Sounding());
  FireUntilTick(15);
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Nothing);
}

TEST_F(ReadAloudTest, TheMusicPlaysLowerWhileAVerseIsRead) {
  TZashiki& z = StartReal();
  z.sounds.MPly4->WaitUntilReady();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  tk::StartCapture();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const auto music = tk::TakeCapture();
  // A voice at no volume: what is heard meanwhile is the music alone.
  tk::Voice v = tk::MakeSpeech(SpeechMarkup(SyllablesOf(KanaOf(1).recited), false));
  z.voice.Player.SetVolume(0);
  z.voice.Player.Play(v);
  ASSERT_TRUE(Until([&] { return z.voice.Player.StartHeardMs().has_value(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  tk::StartCapture();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const auto under = tk::TakeCapture();
  ASSERT_TRUE(z.voice.Player.Sounding());
  auto rms = [](const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t x : s) sum += double(x) * x;
    return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
  };
  ASSERT_GT(rms(music), 100) << "the music is heard";
  EXPECT_LT(rms(under), rms(music) / 2) << "lower under the voice (a quarter)";
  ASSERT_TRUE(Until([&] { return !z.voice.Player.Sounding(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  tk::StartCapture();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_GT(rms(tk::TakeCapture()), rms(music) / 2) << "up again after it";
}

TEST_F(ReadAloudTest, VoiceOnlyHidesTheVerseUntilTheCardIsTaken) {
  TZashiki& z = StartReal();
  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.side.IU->GetCanvas().SetRecording(true);
  ReaderTexts();
  z.side.BtnStartClick(nullptr);
  FireUntilTick(31);
  EXPECT_EQ(ReaderTexts(), 0) << "three phrases read, none shown";
  EXPECT_TRUE(z.voice.Player.Sounding() || z.voice.Player.EndHeardMs().has_value());
  Take(Slot());
  EXPECT_GT(ReaderTexts(), 10) << "the verse comes back with the take";
  // Off again: the next reading is drawn as always.
  z.voice.VoiceOnlyItem->Trigger();
  FireUntilTick(1);
  EXPECT_GT(ReaderTexts(), 0);
}

// The romaji under the reader tells the verse as plainly as the kana: held back with it while
// the ear alone finds the card, and back in full with the verse once the card is taken.
TEST_F(ReadAloudTest, VoiceOnlyHoldsTheRomajiBackWithTheVerse) {
  TZashiki& z = StartReal();
  tk::test::ShowActive(&z);
  z.romaji.RomajiItem->Trigger();
  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.side.BtnStartClick(nullptr);
  FireUntilTick(31);
  const int poem = Poem();
  EXPECT_EQ(z.romaji.RomajiLabel->CaptionUtf8(), "") << "three phrases read, none shown";
  Take(Slot());
  std::string whole;
  for (const std::string& line : ReaderRomaji(poem, 1, 3))
    whole += (whole.empty() ? "" : "\n") + line;
  EXPECT_EQ(z.romaji.RomajiLabel->CaptionUtf8(), whole) << "the whole upper verse with the take";
  EXPECT_TRUE(tk::test::IsShown(z.romaji.RomajiLabel));
}

TEST_F(ReadAloudTest, AFolderOfRecordingsIsReadAndItsBadFilesToldOnce) {
  TZashiki& z = StartReal();
  z.sounds.N24Click(nullptr);
  const fs::path folder = Folder() / "録音";
  fs::create_directory(folder);
  const int first = M().HudaNo[M().YomiNo[1]], second = M().HudaNo[M().YomiNo[2]],
            third = M().HudaNo[M().YomiNo[3]], fourth = M().HudaNo[M().YomiNo[4]];
  // The default voice written out as recordings: the first with its labels, the second
  // without, the third an empty file, the fourth a folder by its name.
  auto record = [&](int poem, bool labels) {
    tk::Voice v = tk::MakeSpeech(SpeechMarkup(SyllablesOf(KanaOf(poem).recited), false));
    EXPECT_TRUE(Until([&] { return v.Now() != tk::Voice::State::Making; }));
    char stem[16];
    std::snprintf(stem, sizeof stem, "%03d-kami", poem);
    WriteFile(folder / (std::string(stem) + ".wav"), tk::WaveFileOf(v));
    if (!labels) return v;
    std::string text;
    std::vector<long long> marks = v.MarkMs();
    for (std::size_t i = 0; i < marks.size(); ++i)
      text += std::to_string(marks[i] / 1000.0) + "\t" +
              std::to_string((i + 1 < marks.size() ? marks[i + 1] : v.LengthMs()) / 1000.0) + "\tx\r\n";
    WriteFile(folder / (std::string(stem) + ".txt"), text);
    return v;
  };
  record(first, true);
  const tk::Voice unlabelled = record(second, false);
  char name[32];
  std::snprintf(name, sizeof name, "%03d-kami.wav", third);
  WriteFile(folder / name, "");
  std::snprintf(name, sizeof name, "%03d-kami.wav", fourth);
  fs::create_directory(folder / name);

  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceChoiceItem->Trigger();
  std::string openedAt;
  tk::SetFolderResponder([&](const std::string& start) {
    openedAt = start;
    return std::optional<std::string>(folder.string());
  });
  tk::test::ClickItem(z.voice.VoiceWindow->RGrpVoice, 1);
  tk::SetFolderResponder(nullptr);
  ASSERT_EQ(z.voice.choices.Folder, folder.string());
  EXPECT_EQ(openedAt, z.StartDir) << "the first choice opens in the start folder";

  z.side.BtnStartClick(nullptr);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); }));
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Voice) << "the recording";
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(first, 0)) << "its first phrase, cut by its labels";
  FireUntilTick(15);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); }));
  EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(first, 1));

  // Without labels the whole recording is read with the first phrase, and nothing after.
  Take(Slot());
  FireUntilTick(1);
  ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); }));
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Voice);
  EXPECT_EQ(HeardMarks(z.voice.Player), 0) << "no labels, no marks";
  // (The dummy driver keeps the device's pace only roughly.)
  EXPECT_NEAR(*z.voice.Player.EndHeardMs() - *z.voice.Player.StartHeardMs(), unlabelled.LengthMs(),
              unlabelled.LengthMs() / 12);
  const long long wholeEnd = *z.voice.Player.EndHeardMs();
  FireUntilTick(15);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(z.voice.Player.EndHeardMs(), wholeEnd) << "the second phrase says nothing more";

  // The empty file and the folder: the default voice reads them, and the trouble is told once.
  for (int reading : {3, 4}) {
    Take(Slot());
    ASSERT_EQ(M().QuesNo, reading);
    FireUntilTick(1);
    ASSERT_TRUE(Until([&] { return z.voice.Player.EndHeardMs().has_value(); }));
    EXPECT_EQ(z.voice.Player.Sounded(),
              reading == 3 ? tk::VoicePlayer::Played::Fallback : tk::VoicePlayer::Played::Voice);
    EXPECT_EQ(HeardMarks(z.voice.Player), Syllables(Poem(), 0)) << "the default voice's marks";
    FireUntilTick(3);
    tk::test::RunEventsFor(20);
  }
  int told = 0;
  for (const tk::ShownBox& b : tk::ShownBoxes()) told += b.kind == tk::BoxKind::Error;
  EXPECT_EQ(told, 1) << "once for the folder";
}

// Run on its own, the speech library looking for its data in an empty folder: told once, the
// reader's text stays with 声だけ on, and the match plays on.
TEST_F(ReadAloudTest, WithoutTheSpeechDataReadingAloudIsToldUnavailableOnce) {
  if (std::getenv("UTA_EXPECT_NO_SPEECH") == nullptr) GTEST_SKIP() << "run by NoSpeechDataLeavesTheGameSilent";
  fs::create_directory(Folder() / "no-speech-data");
  setenv("ESPEAK_DATA_PATH", (Folder() / "no-speech-data").c_str(), 1);
  TZashiki& z = StartReal();
  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.side.IU->GetCanvas().SetRecording(true);
  z.side.BtnStartClick(nullptr);
  ASSERT_TRUE(Until([] { return tk::SpeechAvailable() == tk::SpeechState::Unavailable; }));
  for (int q = 1; q <= 3; ++q) {
    FireUntilTick(31);
    tk::test::RunEventsFor(20);
    EXPECT_GT(ReaderTexts(), 0) << "the text is all there is";
    Take(Slot());
  }
  EXPECT_EQ(M().QuesNo, 4);
  int told = 0;
  for (const tk::ShownBox& b : tk::ShownBoxes()) told += b.kind == tk::BoxKind::Error;
  EXPECT_EQ(told, 1);
}

TEST_F(ReadAloudTest, ThePracticeReadAloudWithVoiceOnlyShowsTheVerseOnlyWithTheTake) {
  TZashiki& z = StartReal();
  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.study.KimarijiPracticeItem->Trigger();
  z.side.IU->GetCanvas().SetRecording(true);
  z.side.BtnStartClick(nullptr);
  ASSERT_NE(dynamic_cast<const VoicePractice*>(&z.match.Mode()), nullptr);
  ReaderTexts();
  const int q = M().QuesNo;
  ASSERT_TRUE(Until([&] {
    z.timers.TimerP->Fire();
    return z.voice.Player.MarkHeardMs(3).has_value() && M().YomiTick > 0;
  }));
  z.timers.TimerP->Fire();
  EXPECT_EQ(ReaderTexts(), 0) << "syllables heard, none shown";
  Take(Slot());
  EXPECT_EQ(M().QuesNo, q + 1);
  // The practice's reading comes back, not the plain verse: its kimariji stand out.
  EXPECT_GT(KimarijiTexts(), 0) << "the kimariji marked";
  EXPECT_GT(ReaderTexts(), 5) << "the verse and its kimariji with the take";
}

// 正解 asked for while 声だけ holds a practice's reading back: the reading comes back as the
// practice draws it, whole, its kimariji marked, not as the plain phrases.
TEST_F(ReadAloudTest, TheAnswerAskedForInThePracticeWithVoiceOnlyShowsTheReadingMarked) {
  TZashiki& z = StartReal();
  z.voice.ReadAloudItem->Trigger();
  z.voice.VoiceOnlyItem->Trigger();
  z.study.KimarijiPracticeItem->Trigger();
  z.side.IU->GetCanvas().SetRecording(true);
  z.side.BtnStartClick(nullptr);
  ReaderTexts();
  ASSERT_TRUE(Until([&] {
    z.timers.TimerP->Fire();
    return z.voice.Player.MarkHeardMs(3).has_value() && M().YomiTick > 0;
  }));
  z.timers.TimerP->Fire();
  ASSERT_EQ(ReaderTexts(), 0) << "syllables heard, none shown";
  z.side.BtnAnsClick(nullptr);
  EXPECT_GT(KimarijiTexts(), 0) << "the kimariji marked";
  EXPECT_GT(ReaderTexts(), 5) << "the reading, whole";
}

// The practice reads a labelled recording by its labels: each syllable shown when its label's
// moment is heard, and the take timed from the decisive one.
TEST_F(ReadAloudTest, ThePracticePacedByALabelledRecording) {
  TZashiki& z = StartReal();
  z.sounds.N24Click(nullptr);
  const fs::path folder = Folder() / "recordings";
  fs::create_directory(folder);
  const int poem = M().HudaNo[M().YomiNo[1]];
  tk::Voice v = tk::MakeSpeech(SpeechMarkup(SyllablesOf(KanaOf(poem).recited), false));
  ASSERT_TRUE(Until([&] { return v.Now() != tk::Voice::State::Making; }));
  char stem[16];
  std::snprintf(stem, sizeof stem, "%03d-kami", poem);
  WriteFile(folder / (std::string(stem) + ".wav"), tk::WaveFileOf(v));
  std::string labels;
  for (long long m : v.MarkMs()) labels += std::to_string(m / 1000.0) + "\t" + std::to_string(m / 1000.0) + "\n";
  WriteFile(folder / (std::string(stem) + ".txt"), labels);
  z.voice.ReadAloudItem->Trigger();
  z.voice.choices.Folder = folder.string();
  z.voice.Keep();
  z.study.KimarijiPracticeItem->Trigger();
  z.side.BtnStartClick(nullptr);
  const VoicePractice* mode = dynamic_cast<const VoicePractice*>(&z.match.Mode());
  ASSERT_NE(mode, nullptr);
  const int decisive = mode->CurrentReading().decisive;
  ASSERT_TRUE(Until([&] {
    z.timers.TimerP->Fire();
    return M().YomiTick > 0 && z.voice.Player.MarkHeardMs(decisive) &&
           SteadyMilliseconds() >= *z.voice.Player.MarkHeardMs(decisive) + 100;
  }));
  EXPECT_EQ(z.voice.Player.Sounded(), tk::VoicePlayer::Played::Voice) << "the recording";
  EXPECT_EQ(z.voice.Player.PlayedMarks(), static_cast<int>(SyllablesOf(KanaOf(poem).recited).size()));
  const long long heardAt = *z.voice.Player.MarkHeardMs(decisive);
  const long long takenAt = SteadyMilliseconds();
  Take(Slot());
  ASSERT_EQ(M().QuesNo, 2);
  int status = 0;
  const std::string readings = RunProgram("--readings", status);
  const std::size_t line = readings.find('\n');
  ASSERT_NE(line, std::string::npos);
  std::vector<std::string> cells;
  std::size_t a = line + 1;
  for (std::size_t b; (b = readings.find_first_of(",\n", a)) != std::string::npos && readings[b] == ','; a = b + 1)
    cells.push_back(readings.substr(a, b - a));
  ASSERT_GE(cells.size(), 12u) << readings;
  EXPECT_NEAR(std::stoi(cells[11]), takenAt - heardAt, 30) << "from the decisive syllable heard";
}
