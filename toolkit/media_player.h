#pragma once
// An audio player holding one file at a time. A cue player plays wave files, each on a
// mixer channel of its own; the music player plays MIDI (a RIFF RMID file is unwrapped to
// its MIDI data) through one small synthesiser with the system's General MIDI soundfont,
// and wave files as the mixer's music.
//
// A player does nothing with the sound itself: an open reads and checks its file at once
// and hands it to the audio device's thread (toolkit/audio/device_thread.h), as every play,
// stop and close is handed over, so no window waits for audio work. Before the device is
// known to be missing an open succeeds and the player ends up silent; after that, and for
// a soundfont that is missing or a file that cannot be read, Open fails. The game treats
// either as silence.
//
// What sounds a player's file is its back end, chosen when the player is built: the audio
// device's, or one that the tests give (tk::test::RecordingPlayers, tests/support/testing.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/object.h"

namespace tk {

enum class MediaKind { Cue, Music };
enum class MediaMode { NotOpen, Stopped, Playing };

// What a player's commands go to; the operations are those of MediaPlayer below.
class MediaBackEnd {
 public:
  virtual ~MediaBackEnd() = default;
  virtual void Open(const std::string& utf8Path) = 0;
  virtual void Close() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual MediaMode Mode() const = 0;
  virtual void WaitUntilReady() = 0;
};

class MediaPlayer : public Object {
 public:
  // On the back end that players are built with now (the audio device's by default).
  explicit MediaPlayer(MediaKind kind);
  MediaPlayer(MediaKind kind, std::unique_ptr<MediaBackEnd> backEnd);
  ~MediaPlayer() override;

  // Closes the file if one is open. A cue that is sounding rings out to its end (a chime
  // is not cut off by the next file opened in its player); music stops. Does nothing when
  // closed.
  void Close();
  // The file (UTF-8 path) the next Open uses.
  void SetFileName(const std::string& utf8Path);
  const std::string& FileName() const { return fileName_; }
  // Whether the next command waits until the device has done it. Kept for the callers'
  // sake: no command waits; each is done in order on the device's thread.
  void SetWait(bool wait) { wait_ = wait; }
  bool Wait() const { return wait_; }
  // Opens the named file, stopped at its beginning. Throws std::runtime_error naming the
  // file when it cannot be read or is no sound; the player then stays closed. A file the
  // device then cannot take leaves the player closed.
  void Open();
  // Blocks until the device has taken the file opened (checks and tools use it).
  void WaitUntilReady();
  // Plays from the current position and returns at once; at the end, from the beginning.
  // A sound that is still playing goes on. Throws when the player is closed.
  void Play();
  // Stops, keeping the position for the next Play. Throws when the player is closed.
  void Stop();
  // Stopped after an open, after a stop and once the file has played to its end.
  MediaMode Mode() const;
  void SetVisible(bool visible) { visible_ = visible; }
  bool Visible() const { return visible_; }

  MediaKind Kind() const { return kind_; }
  MediaBackEnd& BackEnd() const { return *backEnd_; }

 private:
  MediaKind kind_;
  std::string fileName_;
  bool wait_ = false;
  bool visible_ = true;
  std::unique_ptr<MediaBackEnd> backEnd_;
};

// What the players built from now on are built on; an empty one: the audio device.
using MediaBackEndMaker = std::function<std::unique_ptr<MediaBackEnd>(MediaKind)>;
void SetMediaBackEndMaker(MediaBackEndMaker make);

// How the players read their files. The game gives its own reader, which takes only plain
// files, never blocks on a pipe and refuses a huge file; by default a file is read as it is.
using MediaFileReader = std::string (*)(const std::string& utf8Path);
void SetMediaFileReader(MediaFileReader read);

// True once the audio device is open. The first real Open starts opening it; until it has
// been tried this waits for the attempt. False when no real Open has been made.
bool AudioDeviceOpen();
// The General MIDI soundfont used for MIDI music, or empty when none is installed.
std::string SoundFontPath();
// How many MIDI synthesisers the run has made: one at most, shared by every piece.
int MusicSynthesisers();

// Capture of the mixed output (stereo 16-bit frames at AudioRate()), for checks that a
// sound is really heard. Capturing starts empty; TakeCapture returns what was mixed.
void StartCapture();
std::vector<std::int16_t> TakeCapture();
// When each buffer of the capture so far was mixed: the index of its first sample in the
// capture and the steady clock's nanoseconds then (the disk driver writes it out at once).
std::vector<std::pair<std::size_t, long long>> CaptureTimes();
// The device's frame rate (waits, as AudioDeviceOpen does, until the device was tried).
int AudioRate();

}  // namespace tk
