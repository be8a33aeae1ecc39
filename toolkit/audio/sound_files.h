#pragma once
// Sound files as the players take them: read through the game's reader, told apart by
// their marks, and the errors a player reports.

#include <stdexcept>
#include <string>

namespace tk::audio {

// The file's bytes, through the reader the game set (tk::SetMediaFileReader). Throws
// naming the file.
std::string ReadSoundFile(const std::string& path);
// Music: a wave, RMID or MIDI file.
bool LooksLikeMusic(const std::string& bytes);
// A cue, by the marks SDL_mixer recognises a file by: wave, AIFF, VOC.
bool LooksLikeCue(const std::string& bytes);
// The General MIDI soundfont the system has, or empty (looked up once).
std::string FindSoundFont();

std::runtime_error NotOpen(const char* what);  // what: the command, as "再生"
std::runtime_error Unplayable(const std::string& path);
std::runtime_error NoDevice();

}  // namespace tk::audio
