// Sound and music on the real window: what each of the four players is asked at each event,
// the music kept alive by the reading timer, the music menu items, and silence without files.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/file_io.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/file_dialog.h"
#include "toolkit/media_player.h"
#include "toolkit/random.h"

namespace {

using Cmds = std::vector<std::string>;

// Drives the reading timer and the board by hand on a window already dealt, so that the players'
// command logs can be compared exactly. Most tests call ForgetSounds first, to drop what start-up
// or their own preparation put in the logs.
class SoundTest : public DealtGameTest {
 protected:
  // Fires the timer's handler directly, so n ticks pass without any real time going by.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) z().timers.TimerP->Fire();
  }
  // Counts only the exact word "play" in the log since it was last forgotten. A play refused with
  // "play: not open" does not count.
  int Plays(tk::MediaPlayer* p) {
    const Cmds c = Commands(z(), p);
    return int(std::count(c.begin(), c.end(), "play"));
  }
  // A take of the current card, ending the reading.
  void TakeCurrentCard() {
    // QuesNo is the number of the present reading, and YomiNo gives the slot on the board where
    // the card of that reading lies.
    int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    // Slots count from 1 in rows of ten, hence the - 1 before dividing: slot 23 gives column 2,
    // row 2, and slot 10 gives column 9, row 0.
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    // Five pixels in from the cell's corner, so the click falls inside this card and not on the
    // border with its neighbour.
    tk::test::MouseDown(z().board.IG, col * z().board.CellW + 5, row * z().board.CellH + 5);
  }
};

}  // namespace

TEST_F(GameTest, StartUpLoadsTheThreeCuesAndStartsTheMusic) {
  TZashiki& z = Start();
  EXPECT_EQ(Commands(z, z.sounds.MPly1), (Cmds{"close", "open 音源/yomu.wav"}));
  EXPECT_EQ(Commands(z, z.sounds.MPly2), (Cmds{"close", "open 音源/Ta.wav"}));
  EXPECT_EQ(Commands(z, z.sounds.MPly3), (Cmds{"close", "open 音源/koma.wav"}));
  // Only the fourth player gets a play at start-up. The three cues are loaded and wait for their
  // events.
  EXPECT_EQ(Commands(z, z.sounds.MPly4), (Cmds{"close", "open 音源/こんぺいとう.rmi", "play"}));
  EXPECT_EQ(z.sounds.MPly4->Mode(), tk::MediaMode::Playing);
  EXPECT_EQ(U8(z.options.MusicFile), z.Dir("\\音源\\こんぺいとう.rmi"));
  EXPECT_TRUE(z.sounds.MPly4->Wait()) << "the music's open waits for the device";
  EXPECT_FALSE(z.sounds.MPly1->Wait()) << "a cue's open does not";
  for (tk::MediaPlayer* p : {z.sounds.MPly1, z.sounds.MPly2, z.sounds.MPly3, z.sounds.MPly4})
    EXPECT_FALSE(p->Visible());
  // The remaining names are only held ready here: none of the logs above shows them opened at
  // start-up.
  EXPECT_EQ(U8(z.sounds.OtoName[4]), "\\open.wav");
  EXPECT_EQ(U8(z.sounds.OtoName[5]), "\\close.wav");
  EXPECT_EQ(U8(z.sounds.OtoName[6]), "\\error.wav");
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

// The settings file's reload of the music closes the piece start-up set playing: it is
// played again at once, whatever the stored music, not left for the reading timer.
TEST_F(GameTest, WithASavedSettingsFileTheMusicPlaysFromStartUpOn) {
  struct Case {
    const char* music;  // under the sound folder; empty: the default
    const char* opened;
  };
  // With an empty name the stored music is the default, so the same piece is opened twice. The
  // other case shows that a stored choice replaces the default.
  for (Case c : {Case{"", "open 音源/こんぺいとう.rmi"}, Case{"\\open.wav", "open 音源/open.wav"}}) {
    SCOPED_TRACE(c.opened);
    TZashiki& first = Start();
    if (*c.music != '\0') first.options.MusicFile = sj(first.Dir(std::string("\\音源") + c.music));
    tk::test::Click(first.side.BtnExit);  // saves the settings file
    // The first window must be gone before the second starts and reads the settings file. The
    // reference `first` must not be used after this.
    game.reset();
    TZashiki& z = Start();
    // The first three commands are start-up's own, the last three come from reading the settings.
    // Without the final "play" the reloaded music would be left stopped.
    EXPECT_EQ(Commands(z, z.sounds.MPly4),
              (Cmds{"close", "open 音源/こんぺいとう.rmi", "play", "close", c.opened, "play"}));
    EXPECT_EQ(z.sounds.MPly4->Mode(), tk::MediaMode::Playing)
        << "before the reading timer's first tick";
    game.reset();
  }
}

TEST_F(SoundTest, TheReadingTimerLoopsTheMusicWhileItRuns) {
  ForgetSounds(z());
  z().side.BtnStartClick(nullptr);
  Ticks(3);
  EXPECT_EQ(Plays(z().sounds.MPly4), 0) << "music that is playing is left alone";
  // Puts the player in the state of a piece that has played through. The log shows no command for
  // it, so the next "play" can only come from the timer.
  tk::test::RunToEnd(*z().sounds.MPly4);
  Ticks(1);
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"play"}))
      << "restarted within one tick, not reloaded";
  // Between readings and after the match the timer still runs, and keeps the music going.
  TakeCurrentCard();
  tk::test::RunToEnd(*z().sounds.MPly4);
  Ticks(1);
  // The log was not forgotten in between: one restart during the reading and one after the take
  // make 2.
  EXPECT_EQ(Plays(z().sounds.MPly4), 2);
}

TEST_F(SoundTest, MusicSwitchedOffStaysSilentAcrossNewGamesAndMatchesAndResumesWhenOn) {
  ForgetSounds(z());
  // The menu item turns MusicSign from 1 to -1 and back, and stops or plays the music at the same
  // time.
  z().menus.N24->Click();
  EXPECT_EQ(z().options.MusicSign, -1);
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"stop"}));
  EXPECT_EQ(z().sounds.MPly4->Mode(), tk::MediaMode::Stopped);
  // Two rounds of a new game, a start, 30 ticks, a take and 30 more ticks make 120 ticks. A
  // restart at any of them would add a command after the single "stop".
  for (int game = 0; game < 2; ++game) {
    z().side.BtnHudaClick(nullptr);
    z().side.BtnStartClick(nullptr);
    Ticks(30);
    TakeCurrentCard();
    Ticks(30);
  }
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"stop"})) << "the timer does not restart it";
  z().menus.N24->Click();
  EXPECT_EQ(z().options.MusicSign, 1);
  // The "stop" is still the one from the first click, as the log has been kept throughout.
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"stop", "play"}))
      << "a play without a reload goes on where the stop left it";
  EXPECT_EQ(z().sounds.MPly4->Mode(), tk::MediaMode::Playing);
}

TEST_F(SoundTest, SoundMenuCancelledRestartsTheMusicOnceEvenWhileOff) {
  // Switched off before the log is forgotten, so the "stop" does not appear in the commands
  // compared below.
  z().sounds.N24Click(nullptr);
  ForgetSounds(z());
  std::vector<std::string> folders;  // where each dialog opened
  // Answers the file dialog in the player's place: nullopt stands for a cancelled dialog, and the
  // folder it was opened on is kept for checking.
  tk::SetOpenFileResponder([&](const std::string& folder) -> std::optional<std::string> {
    folders.push_back(folder);
    return std::nullopt;
  });
  z().menus.N4->Click();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0], z().Dir("\\音源"));
  // Cancelling keeps the music file but still reloads and plays it.
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"close", "open 音源/こんぺいとう.rmi", "play"}));
  EXPECT_EQ(z().options.MusicSign, -1) << "the switch stays off";
  z().side.BtnStartClick(nullptr);
  // The single play counted below is the menu's own. With MusicSign at -1 the 20 ticks after the
  // end add none.
  tk::test::RunToEnd(*z().sounds.MPly4);
  Ticks(20);
  EXPECT_EQ(Plays(z().sounds.MPly4), 1) << "played once to its end, not looped";
}

TEST_F(SoundTest, AWaveFileChosenAsMusicPlaysAndLoops) {
  const std::string wave = z().Dir("\\音源\\open.wav");
  tk::SetOpenFileResponder([&](const std::string&) -> std::optional<std::string> { return wave; });
  ForgetSounds(z());
  z().sounds.N4Click(nullptr);
  EXPECT_EQ(U8(z().options.MusicFile), wave);
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"close", "open 音源/open.wav", "play"}));
  z().side.BtnStartClick(nullptr);
  for (int loop = 1; loop <= 3; ++loop) {
    tk::test::RunToEnd(*z().sounds.MPly4);
    Ticks(1);
  }
  // One play from choosing the file and one after each of the three ends: 1 + 3 = 4.
  EXPECT_EQ(Plays(z().sounds.MPly4), 4);
}

TEST_F(SoundTest, MusicFileThatIsGoneIsReplacedByTheDefault) {
  z().options.MusicFile = sj(z().Dir("\\Data\\gone.mid"));
  ForgetSounds(z());
  // Loading the music puts the default's path into the options when the stored file does not
  // exist, then opens the default without playing it.
  z().sounds.oto4();
  EXPECT_EQ(U8(z().options.MusicFile), z().Dir("\\音源\\こんぺいとう.rmi"));
  EXPECT_EQ(Commands(z(), z().sounds.MPly4), (Cmds{"close", "open 音源/こんぺいとう.rmi"}));
  EXPECT_EQ(z().sounds.MPly4->Mode(), tk::MediaMode::Stopped)
      << "reloaded, so stopped until played";
}

TEST_F(SoundTest, CuesOfAWholeMatchTheResultsScreenAndTheNewGameAfterIt) {
  // The seed comes before the new deal, so the cards and the order of reading are the same on
  // every run.
  tk::RandSeed(7);
  z().side.BtnHudaClick(nullptr);
  z().options.Tsuyosa = 5;
  ForgetSounds(z());
  z().side.BtnStartClick(nullptr);
  int ticks = 0;
  // The limit on ticks turns a match that never ends into a failed assertion below instead of an
  // endless loop.
  while (z().match.State().Playing && ticks++ < 100000) {
    z().timers.TimerP->Fire();
    // Takes every fourth card at the fifth tick of its reading, and lets the other readings run
    // out. Over 40 readings that is numbers 4, 8, up to 40: 10 clicks.
    if (z().match.State().QuesNo % 4 == 0 && z().match.State().YomiTick == 5) TakeCurrentCard();
  }
  ASSERT_FALSE(z().match.State().Playing);
  EXPECT_EQ(Plays(z().sounds.MPly3), 40) << "a card sound as each reading ends";
  EXPECT_EQ(Plays(z().sounds.MPly2), 10) << "a take sound for each click";
  Cmds first = Commands(z(), z().sounds.MPly1);
  // The last three commands are those of the match's end, when the first player changes from the
  // reader cue to the opening chime.
  Cmds opening(first.end() - 3, first.end());
  EXPECT_EQ(opening, (Cmds{"close", "open 音源/open.wav", "play"}));
  EXPECT_GE(std::count(first.begin(), first.end(), "play"), 40) << "the reader cue, read by read";

  ForgetSounds(z());
  z().resultsScreen.BtnSaveClick(nullptr);
  z().resultsScreen.SBtnGomiClick(nullptr);  // confirmed
  // No reopening is needed, since the first player still holds open.wav from the end of the match.
  EXPECT_EQ(Commands(z(), z().sounds.MPly1), (Cmds{"play", "play"})) << "the opening chime again";
  ForgetSounds(z());
  z().resultsScreen.BtnReturnClick(nullptr);
  // The first player serves both the chimes and the reader cue, so it must end with yomu.wav
  // loaded for the next match.
  EXPECT_EQ(Commands(z(), z().sounds.MPly1),
            (Cmds{"close", "open 音源/close.wav", "play", "close", "open 音源/yomu.wav"}))
      << "the closing chime, then the reader cue for the new game";
  for (tk::MediaPlayer* p :
       {z().sounds.MPly1, z().sounds.MPly2, z().sounds.MPly3, z().sounds.MPly4})
    for (const std::string& c : tk::test::Commands(*p))
      EXPECT_EQ(c.find("error.wav"), std::string::npos) << c;
}

TEST_F(SoundTest, PlayerASelectKeyGivesTheTakeSoundEvenOutsideAMatchAndPlayerBNone) {
  ASSERT_FALSE(z().match.State().Playing);
  ForgetSounds(z());
  // KeyMap holds five keys for A and then five for B, counted from 0. In the default map these two
  // are ';' and the space.
  char a = z().options.KeyMap[4], b = z().options.KeyMap[9];  // the select keys of A and B
  // B's key goes first, while the log is still empty, so that a sound from it could not be
  // mistaken for A's.
  z().sprites.FormKeyPress(nullptr, b);
  EXPECT_TRUE(Commands(z(), z().sounds.MPly2).empty());
  z().sprites.FormKeyPress(nullptr, a);
  EXPECT_EQ(Commands(z(), z().sounds.MPly2), (Cmds{"play"}));
}

TEST_F(GameTest, WithoutTheSoundFolderTheGameIsSilentAndPlaysOn) {
  // The folder has to go before Start, because the files are opened during start-up.
  std::filesystem::remove_all(Folder() / "音源");
  TZashiki& z = Start();
  // The "close" comes before the file is looked for. A missing file is then not opened at all, so
  // no failed open is logged.
  for (tk::MediaPlayer* p : {z.sounds.MPly1, z.sounds.MPly2, z.sounds.MPly3})
    EXPECT_EQ(Commands(z, p), (Cmds{"close"}));
  EXPECT_EQ(Commands(z, z.sounds.MPly4), (Cmds{"close", "play: not open"}));
  FirstTick();
  ForgetSounds(z);
  z.side.BtnStartClick(nullptr);
  for (int i = 0; i < 5; ++i) z.timers.TimerP->Fire();
  int slot = z.match.State().YomiNo[1];
  tk::test::MouseDown(z.board.IG, (slot - 1) % 10 * z.board.CellW + 5,
                      (slot - 1) / 10 * z.board.CellH + 5);
  EXPECT_EQ(z.match.State().HitA, 1) << "the take counts";
  EXPECT_EQ(Commands(z, z.sounds.MPly2), (Cmds{"play: not open"}));
  // Two clicks, off and on again, each send a command to a player with nothing open, and the
  // switch must still end at 1.
  z.menus.N24->Click();
  z.menus.N24->Click();
  EXPECT_EQ(z.options.MusicSign, 1);
  EXPECT_EQ(Commands(z, z.sounds.MPly4), (Cmds{"stop: not open", "play: not open"}));
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "nothing is reported";
}

TEST_F(GameTest, RealPlayersOnTheDummyDeviceLeaveTheGameWorking) {
  // The kind of player is chosen before Start, which makes the four players.
  UseRealPlayers();
  TZashiki& z = Start();
  FirstTick();
  EXPECT_EQ(z.sounds.MPly1->Mode(), tk::MediaMode::Stopped);
  // The default music is MIDI and needs a sound font to be heard. Without one only this check is
  // left out.
  if (!tk::SoundFontPath().empty()) {
    EXPECT_EQ(z.sounds.MPly4->Mode(), tk::MediaMode::Playing) << "the music plays from start-up";
  }
  z.side.BtnStartClick(nullptr);
  EXPECT_EQ(z.sounds.MPly1->Mode(), tk::MediaMode::Playing) << "the reader cue sounds";
  int slot = z.match.State().YomiNo[1];
  tk::test::MouseDown(z.board.IG, (slot - 1) % 10 * z.board.CellW + 5,
                      (slot - 1) / 10 * z.board.CellH + 5);
  EXPECT_EQ(z.match.State().QuesNo, 2);
  EXPECT_EQ(z.sounds.MPly2->Mode(), tk::MediaMode::Playing);
  EXPECT_EQ(z.sounds.MPly3->Mode(), tk::MediaMode::Playing);
  z.sounds.N24Click(nullptr);
  EXPECT_EQ(z.sounds.MPly4->Mode(), tk::MediaMode::Stopped);
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

// Run by the tests NoAudioDeviceLeavesTheGameSilent, whose audio driver does not exist, and
// AudioModuleMissingOrBrokenLeavesTheGameSilent, whose audio module cannot be loaded.
TEST_F(GameTest, WithoutAnAudioDeviceTheGameIsSilentAndPlaysOn) {
  // The surroundings that take the audio away are set up outside this test, so in an ordinary run
  // it skips itself.
  if (std::getenv("UTA_EXPECT_NO_AUDIO") == nullptr)
    GTEST_SKIP() << "needs UTA_EXPECT_NO_AUDIO, and no device or no audio module";
  UseRealPlayers();
  TZashiki& z = Start();
  FirstTick();
  EXPECT_FALSE(tk::AudioDeviceOpen());
  // NotOpen, not Stopped: without a device not even the loading of the files succeeds.
  for (tk::MediaPlayer* p : {z.sounds.MPly1, z.sounds.MPly2, z.sounds.MPly3, z.sounds.MPly4})
    EXPECT_EQ(p->Mode(), tk::MediaMode::NotOpen);
  z.side.BtnStartClick(nullptr);
  int slot = z.match.State().YomiNo[1];
  tk::test::MouseDown(z.board.IG, (slot - 1) % 10 * z.board.CellW + 5,
                      (slot - 1) / 10 * z.board.CellH + 5);
  EXPECT_EQ(z.match.State().QuesNo, 2) << "the take counts";
  z.sounds.N24Click(nullptr);
  z.sounds.N24Click(nullptr);
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "nothing is reported";
}

// A sound or music file that is a pipe or far too large is refused like a missing one:
// start-up does not wait on the pipe, nothing is reported, and the game plays on.
TEST_F(GameTest, SoundFilesThatAreNoPlainFilesLeaveTheGameSilent) {
  // Both kinds of player must refuse these files. The real ones show that start-up does not hang,
  // the recording ones also show the commands.
  for (bool real : {false, true}) {
    SCOPED_TRACE(real ? "real players" : "recording players");
    game.reset();
    if (real) UseRealPlayers();
    const std::filesystem::path sounds = Folder() / "音源";
    for (const char* name : {"yomu.wav", "こんぺいとう.rmi"}) {
      // mkfifo fails when the name is already taken, so the real file is removed first. Opening a
      // pipe for reading would normally wait until something writes to it.
      std::filesystem::remove(sounds / name);
      ASSERT_EQ(::mkfifo((sounds / name).c_str(), 0600), 0);
    }
    std::filesystem::remove(sounds / "Ta.wav");
    std::ofstream(sounds / "Ta.wav", std::ios::binary) << "RIFF";
    // One byte over the reading limit, the smallest size that must be refused.
    std::filesystem::resize_file(sounds / "Ta.wav", kMaxReadBytes + 1);  // sparse
    tk::ShownBoxes().clear();
    TZashiki& z = Start();
    EXPECT_TRUE(tk::ShownBoxes().empty());
    // The third player is left out: koma.wav is untouched and opens as usual.
    for (tk::MediaPlayer* p : {z.sounds.MPly1, z.sounds.MPly2, z.sounds.MPly4})
      EXPECT_EQ(p->Mode(), tk::MediaMode::NotOpen);
    if (!real) {
      // Unlike a missing file, the pipe exists, so the open is tried and logged as failed. The
      // play that follows finds nothing open.
      EXPECT_EQ(Commands(z, z.sounds.MPly4),
                (Cmds{"close", "open 音源/こんぺいとう.rmi: failed", "play: not open"}));
    }
    FirstTick();
    z.side.BtnStartClick(nullptr);
    int slot = z.match.State().YomiNo[1];
    tk::test::MouseDown(z.board.IG, (slot - 1) % 10 * z.board.CellW + 5,
                        (slot - 1) / 10 * z.board.CellH + 5);
    EXPECT_EQ(z.match.State().QuesNo, 2) << "the take counts";
    for (const char* name : {"yomu.wav", "こんぺいとう.rmi", "Ta.wav"}) std::filesystem::remove(sounds / name);
  }
}

// Only a sound's own trouble (its file unreadable or unplayable, a runtime error of the
// player) is silence; any other error is a fault of the game and reaches the error box.
TEST_F(GameTest, OnlyASoundsOwnTroubleIsSilence) {
  // Plays as a player would, or throws what the test says.
  class Failing final : public tk::MediaBackEnd {
   public:
    // Keeps a reference to the test's own number, so changing it later also changes players that
    // were made during start-up.
    explicit Failing(int& fail) : fail_(fail) {}
    void Open(const std::string&) override { mode_ = tk::MediaMode::Stopped; }
    void Close() override { mode_ = tk::MediaMode::NotOpen; }
    void Play() override {
      // Both throws come before mode_ is set, so a failed play leaves the player in the mode it
      // had.
      if (fail_ == 1) throw std::runtime_error("the device is gone");
      if (fail_ == 2) throw std::logic_error("a player asked out of turn");
      mode_ = tk::MediaMode::Playing;
    }
    void Stop() override { mode_ = tk::MediaMode::Stopped; }
    tk::MediaMode Mode() const override { return mode_; }
    void WaitUntilReady() override {}

   private:
    int& fail_;
    tk::MediaMode mode_ = tk::MediaMode::NotOpen;
  };
  int fail = 0;
  // Must be installed before Start makes the players. Each gets its own Failing, but all share the
  // one `fail`.
  tk::SetMediaBackEndMaker([&fail](tk::MediaKind) { return std::make_unique<Failing>(fail); });
  TZashiki& z = Start();
  FirstTick();
  ASSERT_TRUE(tk::ShownBoxes().empty());
  fail = 1;
  tk::test::MouseDown(z.board.IG, 5, 5);  // a preview, with the reading cue
  EXPECT_TRUE(tk::ShownBoxes().empty()) << "a player's trouble is silence";
  fail = 2;
  tk::test::MouseDown(z.board.IG, 5, 5);
  // Exactly one box in all: the runtime error added none, the logic error added this one.
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("a player asked out of turn"), std::string::npos)
      << tk::ShownBoxes()[0].text;
}
