// The audio players on the real mixer, through SDL's dummy driver: what they report and
// what the mixer really mixes. Each test runs in a process of its own under ctest, so the
// device opens within the test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/testing.h"
#include "tests/toolkit/listening.h"
#include "toolkit/media_player.h"

namespace fs = std::filesystem;

namespace {

void Put16(std::string& b, unsigned v) {
  b += char(v & 0xff);
  b += char(v >> 8 & 0xff);
}
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// A mono 16-bit wave of a tone (440 Hz unless given), faded in and out over 5 ms.
std::string ToneWave(double seconds, int rate = 22050, double hz = 440) {
  const int n = int(seconds * rate);
  std::string pcm;
  for (int i = 0; i < n; ++i) {
    double edge = std::min({1.0, i / (0.005 * rate), (n - 1 - i) / (0.005 * rate)});
    Put16(pcm, unsigned(std::int16_t(12000 * edge * std::sin(2 * M_PI * hz * i / rate))) & 0xffff);
  }
  std::string b = "RIFF";
  Put32(b, 36 + pcm.size());
  b += "WAVEfmt ";
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, rate);
  Put32(b, rate * 2);
  Put16(b, 2);
  Put16(b, 16);
  b += "data";
  Put32(b, pcm.size());
  return b + pcm;
}

// One quarter note (0.25 s at 120 beats a minute) of a piano, as a RIFF RMID file.
std::string OneNoteRmid() {
  const std::string track = std::string("\x00\xc0\x00", 3)           // piano
                            + std::string("\x00\x90\x45\x64", 4)     // A4 on
                            + std::string("\x60\x80\x45\x40", 4)     // off a beat later
                            + std::string("\x00\xff\x2f\x00", 4);    // end of track
  std::string midi = std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14) + "MTrk";
  midi += char(0);
  midi += char(0);
  midi += char(0);
  midi += char(track.size());
  midi += track;
  std::string data = "data";
  Put32(data, midi.size());
  data += midi;
  if (data.size() % 2) data += char(0);
  std::string b = "RIFF";
  Put32(b, 4 + data.size());
  return b + "RMID" + data;
}

// A Standard MIDI File at 120 beats a minute (96 ticks a beat) of one track: `program`,
// then `key` held for `noteTicks`, the track ending at `endTicks`.
std::string OneNoteMidi(int program, int key, int noteTicks, int endTicks) {
  auto delta = [](int ticks) {  // a variable-length quantity of at most two bytes
    std::string d;
    if (ticks >= 128) d += char(0x80 | ticks >> 7);
    return d + char(ticks & 0x7f);
  };
  const std::string track = std::string("\x00\xc0", 2) + char(program) + std::string("\x00\x90", 2) +
                            char(key) + char(0x64) + delta(noteTicks) + "\x80" + char(key) + char(0x40) +
                            delta(endTicks - noteTicks) + std::string("\xff\x2f\x00", 3);
  return std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0", 21) + char(track.size()) + track;
}

// Bytes of a literal, inner zero bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("uta-audio-" + std::to_string(rd()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    fs::path p = folder_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  // Waits, as a user would, until the player has stopped by itself (at most `limit`).
  static bool PlaysToItsEnd(const tk::MediaPlayer& p, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (p.Mode() == tk::MediaMode::Stopped) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  using Heard = listening::Heard;
  static Heard Listen(const std::vector<std::int16_t>& stereo) {
    return listening::Listen(stereo, tk::AudioRate());
  }
  static std::size_t Onset(const std::vector<std::int16_t>& stereo, std::size_t from, int level) {
    return listening::Onset(stereo, from, level);
  }

  fs::path folder_;
};

}  // namespace

TEST_F(MediaPlayerTest, WaveCuePlaysAudiblyToItsEndAndAgainFromTheStart) {
  tk::MediaPlayer cue(tk::MediaKind::Cue);
  cue.SetFileName(Write("tone.wav", ToneWave(0.3)));
  cue.Open();
  ASSERT_TRUE(tk::AudioDeviceOpen()) << "the dummy driver gives a device";
  EXPECT_EQ(cue.Mode(), tk::MediaMode::Stopped) << "stopped after an open";
  for (int round = 1; round <= 2; ++round) {
    tk::StartCapture();
    cue.Play();
    EXPECT_EQ(cue.Mode(), tk::MediaMode::Playing) << "round " << round;
    ASSERT_TRUE(PlaysToItsEnd(cue, std::chrono::seconds(5))) << "round " << round;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last buffer is mixed
    Heard h = Listen(tk::TakeCapture());
    EXPECT_GT(h.peak, 4000) << "round " << round;
    EXPECT_NEAR(h.seconds, 0.3, 0.05) << "the whole tone, once; round " << round;
  }
}

// A cue reopened from the same bytes reuses its converted sound; one whose file has
// changed under the same name sounds the new file; closing one of two players of the same
// file leaves the other sounding.
TEST_F(MediaPlayerTest, ReopenedCuesSoundTheirFileAsItIsNow) {
  const std::string path = Write("cue.wav", ToneWave(0.3));
  tk::MediaPlayer first(tk::MediaKind::Cue), second(tk::MediaKind::Cue);
  first.SetFileName(path);
  first.Open();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  second.SetFileName(path);
  second.Open();
  tk::StartCapture();
  second.Play();
  first.Close();
  ASSERT_TRUE(PlaysToItsEnd(second, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.3, 0.05) << "the other player sounds on";

  Write("cue.wav", ToneWave(0.1));
  second.Close();
  second.Open();
  tk::StartCapture();
  second.Play();
  ASSERT_TRUE(PlaysToItsEnd(second, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.1, 0.05) << "the rewritten file";
}

TEST_F(MediaPlayerTest, StopKeepsThePositionAndAPlayWhileSoundingGoesOn) {
  tk::MediaPlayer cue(tk::MediaKind::Cue);
  cue.SetFileName(Write("tone.wav", ToneWave(0.6)));
  cue.Open();
  tk::StartCapture();
  cue.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  cue.Play();  // still sounding: goes on, no restart
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  cue.Stop();
  EXPECT_EQ(cue.Mode(), tk::MediaMode::Stopped);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  cue.Play();  // resumes where it stopped
  ASSERT_TRUE(PlaysToItsEnd(cue, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.6, 0.06)
      << "the tone is heard once in all, neither restarted nor cut";
}

TEST_F(MediaPlayerTest, MidiMusicInAnRmidFilePlaysThroughTheSoundfont) {
  if (tk::SoundFontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName(Write("note.rmi", OneNoteRmid()));
  music.SetWait(true);
  music.Open();
  EXPECT_EQ(music.Mode(), tk::MediaMode::Stopped);
  tk::StartCapture();
  music.Play();
  EXPECT_EQ(music.Mode(), tk::MediaMode::Playing);
  ASSERT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(5)));
  EXPECT_EQ(music.Mode(), tk::MediaMode::Stopped) << "stopped at the end";
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Heard h = Listen(tk::TakeCapture());
  EXPECT_GT(h.peak, 1000) << "the note is heard";
  EXPECT_GT(h.seconds, 0.1);
  music.Play();
  EXPECT_EQ(music.Mode(), tk::MediaMode::Playing) << "at the end a play starts it again";
  music.Close();
  EXPECT_EQ(music.Mode(), tk::MediaMode::NotOpen);
}

TEST_F(MediaPlayerTest, WaveFileAsMusicPlaysToItsEnd) {
  tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName(Write("tone.wav", ToneWave(0.2)));
  music.Open();
  tk::StartCapture();
  music.Play();
  EXPECT_EQ(music.Mode(), tk::MediaMode::Playing);
  ASSERT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.2, 0.05);
}

TEST_F(MediaPlayerTest, FilesThatCannotBeOpenedLeaveThePlayerClosed) {
  struct {
    const char* name;
    std::string bytes;  // empty: no file at all
    tk::MediaKind kind;
  } cases[] = {
      {"missing.wav", "", tk::MediaKind::Cue},
      {"noise.wav", Bytes("RIFF\x10\0\0\0WAVEjunkjunkjunk"), tk::MediaKind::Cue},
      {"short.rmi", Bytes("RIFF\xff\0\0\0RMIDdata\xff\0\0\0MThd"), tk::MediaKind::Music},
      {"empty.rmi", Bytes("RIFF\x04\0\0\0RMID"), tk::MediaKind::Music},
      {"text.mid", "not a MIDI file at all", tk::MediaKind::Music},
  };
  for (const auto& c : cases) {
    tk::MediaPlayer p(c.kind);
    std::string path = c.bytes.empty() ? (folder_ / c.name).string() : Write(c.name, c.bytes);
    p.SetFileName(path);
    std::string message;
    try {
      p.Open();
      p.WaitUntilReady();  // music is checked at once, loaded in the background
      p.Play();
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(c.name), std::string::npos) << "fails, naming the file: " << message;
    EXPECT_EQ(p.Mode(), tk::MediaMode::NotOpen) << c.name;
    EXPECT_THROW(p.Play(), std::runtime_error) << c.name;
    EXPECT_THROW(p.Stop(), std::runtime_error) << c.name;
    EXPECT_NO_THROW(p.Close()) << "closing a closed player does nothing";
  }
}

// The device opens on a thread of its own, and here it cannot open until the test lets
// it: SDL's disk driver writes into a named pipe, and opening a pipe waits for a reader.
// Players opened meanwhile (a cue, and music given a play) sound once it is open.
TEST_F(MediaPlayerTest, PlayersOpenedBeforeTheDeviceIsReadySoundOnceItIs) {
  if (tk::AudioDeviceOpen()) GTEST_SKIP() << "the device was opened earlier in this process";
  if (tk::SoundFontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::string pipe = (folder_ / "device").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);

  // The pipe's reader drops what the mixer writes until the process ends (the mixer writes
  // into the pipe until it is closed at exit). It opens the pipe when the test says, or
  // after ten seconds, so that opens that wait for the device fail instead of hanging.
  auto go = std::make_shared<std::promise<void>>();
  auto readerOpened = std::make_shared<std::atomic<bool>>(false);
  std::thread([pipe, let = go->get_future(), readerOpened] {
    let.wait_for(std::chrono::seconds(10));
    std::ifstream in(pipe, std::ios::binary);
    *readerOpened = true;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    }
  }).detach();

  tk::MediaPlayer cue(tk::MediaKind::Cue), music(tk::MediaKind::Music);
  cue.SetFileName(Write("tone.wav", ToneWave(0.3)));
  cue.Open();
  music.SetFileName(Write("note.rmi", OneNoteRmid()));
  music.Open();
  EXPECT_FALSE(*readerOpened) << "the opens waited for the device";
  EXPECT_EQ(cue.Mode(), tk::MediaMode::Stopped);
  EXPECT_EQ(music.Mode(), tk::MediaMode::Stopped);
  music.Play();
  EXPECT_EQ(music.Mode(), tk::MediaMode::Playing) << "it starts as soon as it can";

  tk::StartCapture();
  go->set_value();  // the device may open now
  ASSERT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(10)));
  EXPECT_TRUE(tk::AudioDeviceOpen());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Heard h = Listen(tk::TakeCapture());
  EXPECT_GT(h.peak, 1000) << "the music played once the device was ready";

  tk::StartCapture();
  cue.Play();
  EXPECT_EQ(cue.Mode(), tk::MediaMode::Playing);
  ASSERT_TRUE(PlaysToItsEnd(cue, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.3, 0.05) << "the cue, whole";
}

// Pieces one after another on the one music stream: MIDI, a wave, MIDI with another
// instrument. The MIDI pieces share one synthesiser, which takes the new instrument on.
TEST_F(MediaPlayerTest, MusicPiecesShareOneSynthesiserAndTheStreamWithWaves) {
  if (tk::SoundFontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  struct {
    const char* name;
    std::string bytes;
  } pieces[] = {
      {"strings.mid", OneNoteMidi(48, 57, 48, 96)},
      {"tone.wav", ToneWave(0.2)},
      {"piano.mid", OneNoteMidi(0, 69, 48, 96)},
  };
  tk::MediaPlayer music(tk::MediaKind::Music);
  for (const auto& piece : pieces) {
    music.Close();
    music.SetFileName(Write(piece.name, piece.bytes));
    music.Open();
    music.WaitUntilReady();
    tk::StartCapture();
    music.Play();
    ASSERT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(5))) << piece.name;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GT(Listen(tk::TakeCapture()).peak, 1000) << piece.name << " is heard";
  }
  EXPECT_EQ(tk::MusicSynthesisers(), 1);
}

// Played again each time it has stopped, as the game's keep-alive does, a MIDI piece
// starts again at its length by its tempo map (one second here), not when the
// synthesiser's release tail has died away.
TEST_F(MediaPlayerTest, MidiMusicEndsAndLoopsAtItsLength) {
  if (tk::SoundFontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName(Write("beat.mid", OneNoteMidi(0, 69, 24, 192)));
  music.Open();
  music.WaitUntilReady();
  tk::StartCapture();
  for (int round = 0; round < 2; ++round) {
    music.Play();
    ASSERT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(5))) << "round " << round;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::vector<std::int16_t> heard = tk::TakeCapture();
  const Heard h = Listen(heard);
  ASSERT_GT(h.peak, 1000) << "the small synthesiser is heard";
  const int rate = tk::AudioRate();
  const std::size_t first = Onset(heard, 0, h.peak / 4);
  const std::size_t second = Onset(heard, first + rate / 2, h.peak / 4);
  EXPECT_NEAR(double(second - first) / rate, 1.0, 0.03) << "the second round starts on time";
}

// A soundfont that is no soundfont leaves MIDI music silent (closed), never in doubt.
TEST_F(MediaPlayerTest, ADamagedSoundfontLeavesMidiMusicClosed) {
  const std::string junk = Write("junk.sf2", "RIFF\x04\0\0\0sfbk and nothing else");
  setenv("SDL_SOUNDFONTS", junk.c_str(), 1);
  if (tk::SoundFontPath() != junk) GTEST_SKIP() << "the soundfont was chosen earlier in this process";
  tk::MediaPlayer music(tk::MediaKind::Music);
  music.SetFileName(Write("note.rmi", OneNoteRmid()));
  music.Open();
  music.WaitUntilReady();
  EXPECT_EQ(music.Mode(), tk::MediaMode::NotOpen);
  try {
    music.Play();
    ADD_FAILURE() << "a play of music that cannot sound fails";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("junk.sf2"), std::string::npos) << e.what();
  }
}

// Two cues started together are both heard, each whole: they do not share a channel.
TEST_F(MediaPlayerTest, TwoCuesStartedTogetherAreBothHeard) {
  tk::MediaPlayer low(tk::MediaKind::Cue), high(tk::MediaKind::Cue);
  low.SetFileName(Write("low.wav", ToneWave(0.3, 22050, 440)));
  high.SetFileName(Write("high.wav", ToneWave(0.3, 22050, 660)));
  low.Open();
  high.Open();
  ASSERT_TRUE(tk::AudioDeviceOpen());
  low.WaitUntilReady();
  high.WaitUntilReady();
  tk::StartCapture();
  low.Play();
  high.Play();
  EXPECT_EQ(low.Mode(), tk::MediaMode::Playing);
  EXPECT_EQ(high.Mode(), tk::MediaMode::Playing);
  ASSERT_TRUE(PlaysToItsEnd(low, std::chrono::seconds(5)));
  ASSERT_TRUE(PlaysToItsEnd(high, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::vector<std::int16_t> heard = tk::TakeCapture();
  const int rate = tk::AudioRate();
  const std::size_t start = Onset(heard, 0, 300) + std::size_t(rate) / 50;
  const std::size_t frames = std::size_t(rate) / 5;  // 0.2 s of the 0.3 s both sound
  const double lowLevel = listening::ToneLevel(heard, start, frames, 440, rate);
  const double highLevel = listening::ToneLevel(heard, start, frames, 660, rate);
  EXPECT_GT(lowLevel, 2000) << "the first cue is heard";
  EXPECT_GT(highLevel, 2000) << "the second cue is heard at the same time";
  EXPECT_NEAR(lowLevel, highLevel, 0.2 * lowLevel) << "both at their level";
}

// A music file replaced under the same name is the new piece when it is opened again.
TEST_F(MediaPlayerTest, AMusicFileReplacedUnderTheSameNamePlaysTheNewPiece) {
  if (tk::SoundFontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  tk::MediaPlayer music(tk::MediaKind::Music);
  const std::string path = Write("piece.mid", OneNoteMidi(0, 60, 48, 96));  // C4
  const int rate = tk::AudioRate();
  auto levels = [&] {
    music.SetFileName(path);
    music.Open();
    music.WaitUntilReady();
    tk::StartCapture();
    music.Play();
    EXPECT_TRUE(PlaysToItsEnd(music, std::chrono::seconds(5)));
    const std::vector<std::int16_t> heard = tk::TakeCapture();
    music.Close();
    const std::size_t start = Onset(heard, 0, 300);
    return std::pair(listening::ToneLevel(heard, start, std::size_t(rate) / 5, 261.63, rate),
                     listening::ToneLevel(heard, start, std::size_t(rate) / 5, 440.0, rate));
  };
  const auto [c4First, a4First] = levels();
  EXPECT_GT(c4First, 2 * a4First) << "the first piece, a C";
  Write("piece.mid", OneNoteMidi(0, 69, 48, 96));  // A4, under the same name
  const auto [c4Second, a4Second] = levels();
  EXPECT_GT(a4Second, 2 * c4Second) << "the new piece, an A, not the old one kept";
}

// The players keep the back end they were built with: one built while the recording back
// end is chosen records its commands after that choice has ended, and one built after it
// plays on the device.
TEST_F(MediaPlayerTest, APlayerKeepsTheBackEndItWasBuiltWith) {
  std::unique_ptr<tk::MediaPlayer> recording;
  {
    tk::test::RecordingPlayers chosen;
    recording = std::make_unique<tk::MediaPlayer>(tk::MediaKind::Cue);
  }
  tk::MediaPlayer real(tk::MediaKind::Cue);
  for (tk::MediaPlayer* p : {recording.get(), &real}) {
    p->SetFileName(Write("tone.wav", ToneWave(0.1)));
    p->Open();
  }
  recording->Play();
  EXPECT_EQ(tk::test::Commands(*recording), (std::vector<std::string>{"open " + Write("tone.wav", ToneWave(0.1)), "play"}));
  tk::StartCapture();
  real.Play();
  EXPECT_TRUE(tk::test::Commands(real).empty());
  ASSERT_TRUE(PlaysToItsEnd(real, std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NEAR(Listen(tk::TakeCapture()).seconds, 0.1, 0.04) << "the device's player is heard";
}
