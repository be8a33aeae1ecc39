// The tests' back end of an audio player: it logs what it was asked and touches no device.
#include <string>
#include <vector>

#include "tests/support/testing.h"
#include "toolkit/audio/sound_files.h"
#include "toolkit/media_player.h"

namespace tk::test {

namespace {

class RecordingPlayer : public MediaBackEnd {
 public:
  void Open(const std::string& path) override {
    // Reset before anything can throw, so a failed open over a playing file leaves the mode
    // NotOpen and a later Play throws.
    mode_ = MediaMode::NotOpen;
    std::string bytes;
    try {
      // A read error is swallowed and bytes stays empty, so an unreadable file meets the same
      // check as one with the wrong content.
      bytes = audio::ReadSoundFile(path);
    } catch (const std::exception&) {
    }
    if (!audio::LooksLikeMusic(bytes)) {
      commands_.push_back("open " + path + ": failed");
      throw audio::Unplayable(path);
    }
    commands_.push_back("open " + path);
    mode_ = MediaMode::Stopped;
  }
  void Close() override {
    commands_.push_back("close");
    mode_ = MediaMode::NotOpen;
  }
  void Play() override { Command("play", "再生", MediaMode::Playing); }
  void Stop() override { Command("stop", "停止", MediaMode::Stopped); }
  MediaMode Mode() const override { return mode_; }
  void WaitUntilReady() override {}

  // Acts as the sound finishing by itself: the mode drops to Stopped but no "stop" is logged,
  // since nobody asked for one.
  void RunToEnd() {
    if (mode_ == MediaMode::Playing) mode_ = MediaMode::Stopped;
  }
  std::vector<std::string> commands_;

 private:
  // A refused call is logged too, as "play: not open", before the throw; the mode then stays
  // NotOpen.
  void Command(const char* name, const char* what, MediaMode after) {
    if (mode_ == MediaMode::NotOpen) {
      commands_.push_back(std::string(name) + ": not open");
      throw audio::NotOpen(what);
    }
    commands_.push_back(name);
    mode_ = after;
  }

  MediaMode mode_ = MediaMode::NotOpen;
};

// Null when the player's back end is of another type; the helpers below then give an empty log or
// do nothing.
RecordingPlayer* Recorder(const MediaPlayer& player) {
  return dynamic_cast<RecordingPlayer*>(&player.BackEnd());
}

}  // namespace

RecordingPlayers::RecordingPlayers() {
  SetMediaBackEndMaker([](MediaKind) { return std::make_unique<RecordingPlayer>(); });
}

RecordingPlayers::~RecordingPlayers() { SetMediaBackEndMaker(nullptr); }

std::vector<std::string> Commands(const MediaPlayer& player) {
  const RecordingPlayer* r = Recorder(player);
  return r != nullptr ? r->commands_ : std::vector<std::string>{};
}

// Only the log is emptied; the mode stays, so a playing player still plays.
void ClearCommands(MediaPlayer& player) {
  if (RecordingPlayer* r = Recorder(player)) r->commands_.clear();
}

void RunToEnd(MediaPlayer& player) {
  if (RecordingPlayer* r = Recorder(player)) r->RunToEnd();
}

}  // namespace tk::test
