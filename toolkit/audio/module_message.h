#pragma once
// A message the audio module gives the game (why a voice cannot be made): its Japanese
// source text, marked for translation where it is written, and the parts put into its
// places, in one string. The module links no translation; the game tells the message in
// the language in use when it takes it over.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tk::audio {

// Between the source text and each part: no text the module tells holds it.
inline constexpr char kMessagePart = '\x1f';

inline std::string ModuleMessage(const char* source,
                                 std::initializer_list<std::string_view> parts = {}) {
  std::string message(source);
  for (std::string_view part : parts) {
    message += kMessagePart;
    message += part;
  }
  return message;
}

// The message as the player reads it: its source translated, the parts in their places. A
// text without parts or marks (a library's own error) is told as it is.
std::string TellModuleMessage(const std::string& message);

}  // namespace tk::audio
