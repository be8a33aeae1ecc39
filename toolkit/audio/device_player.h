#pragma once
// The game's back end of a player: its file on the audio device. Every command is handed
// to the device thread in order and returns at once; what the player reports comes from
// what the device and audio threads publish, never from a wait.

#include <memory>
#include <string>

#include "toolkit/media_player.h"

namespace tk::audio {

struct OnDevice;

class DevicePlayer : public MediaBackEnd {
 public:
  explicit DevicePlayer(MediaKind kind) : kind_(kind) {}
  ~DevicePlayer() override;
  void Open(const std::string& utf8Path) override;
  void Close() override;
  void Play() override;
  void Stop() override;
  MediaMode Mode() const override;
  void WaitUntilReady() override;
  // For a check: the capture marks where the plays of the file open now end.
  void MarkEndsInCapture() const;

 private:
  void Check(const char* what) const;  // throws when closed, or the device could not take it

  MediaKind kind_;
  std::shared_ptr<OnDevice> open_;  // the open file, shared with the device thread's jobs
  unsigned plays_ = 0;              // plays asked for since the open
  bool playing_ = false;            // the last command was a play
};

}  // namespace tk::audio
