#pragma once
// An audio player holding one file at a time, over SDL2_mixer. A cue player plays wave
// files as chunks on a mixer channel of its own; the music player plays MIDI (a RIFF RMID
// file is unwrapped to its MIDI data) through one small FluidSynth synthesiser with the
// system's General MIDI soundfont, and wave files as the mixer's music.
//
// The audio device opens on a thread of its own, started by the first open, so no window
// waits for it. An open reads and checks its file at once; what the device needs (a cue
// converted to its format, a piece loaded) is made on that thread once the device is
// ready. Before the device is known to be missing an open succeeds and the player ends
// up silent; after that, and for a soundfont that is missing or a file that cannot be
// read, Open fails. The game treats either as silence.
//
// For tests the recording back end touches no audio device: every player then keeps the
// list of commands it was given and plays a file "to its end" on request.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/object.h"

namespace tk {

enum class MediaKind { Cue, Music };
enum class MediaMode { NotOpen, Stopped, Playing };

class MediaPlayer : public Object {
 public:
  explicit MediaPlayer(MediaKind kind);
  ~MediaPlayer() override;

  // Closes the file if one is open; stops its sound. Does nothing when closed.
  void Close();
  // The file (UTF-8 path) the next Open uses.
  void SetFileName(const std::string& utf8Path);
  const std::string& FileName() const { return fileName_; }
  // Whether the next command waits until the device has done it. Kept for the callers'
  // sake: a cue is made ready in the background and its first play waits for that, music
  // is ordered after its background load, and a play never waits for the sound to end.
  void SetWait(bool wait) { wait_ = wait; }
  bool Wait() const { return wait_; }
  // Opens the named file, stopped at its beginning. Throws std::runtime_error naming the
  // file when it cannot be read or is no sound; the player then stays closed. What the
  // device needs is made in the background and never holds up the caller: a cue's first
  // play waits for it (only in the first moments after start-up), music given a play
  // before it is ready starts as soon as it is, and a file the device cannot take then
  // leaves the player closed.
  void Open();
  // Blocks until a background open has finished (checks and tools use it).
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

  // Recording back end only: what the player was asked, in order ("close", "open <path>",
  // "open <path>: failed", "play", "play: not open", "stop", "stop: not open").
  const std::vector<std::string>& Commands() const { return commands_; }
  void ClearCommands() { commands_.clear(); }
  // Recording back end only: the playing file reaches its end.
  void RunToEnd();

  class Device;  // one open file on the real mixer

 private:
  void Record(const std::string& command);
  // A play or a stop: logged by the recording back end, else done by the open file.
  void Command(const char* name, const char* what, MediaMode recorded, void (Device::*act)());

  MediaKind kind_;
  std::string fileName_;
  bool wait_ = false;
  bool visible_ = true;
  std::unique_ptr<Device> device_;  // the real back end's open file
  // The recording back end's state.
  bool recordedOpen_ = false;
  MediaMode recordedMode_ = MediaMode::NotOpen;
  std::vector<std::string> commands_;
};

// How the players read their files. The game gives its own reader, which takes only plain
// files, never blocks on a pipe and refuses a huge file; by default a file is read as it is.
using MediaFileReader = std::string (*)(const std::string& utf8Path);
void SetMediaFileReader(MediaFileReader read);

// Chooses the back end of players opened from now on: true for the recording one (tests).
void UseRecordingAudio(bool recording);
bool RecordingAudio();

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
// The device's frame rate (waits, as AudioDeviceOpen does, until the device was tried).
int AudioRate();

}  // namespace tk
