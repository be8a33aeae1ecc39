/*
 * Splits the message at its marks, translates the first piece and fills the rest into its places:
 * "A", mark, "B" gives source "A" and one part "B".
 */
#include "toolkit/audio/module_message.h"

#include <vector>

#include "toolkit/translation.h"

namespace tk::audio {

std::string TellModuleMessage(const std::string& message) {
  std::vector<std::string_view> pieces;
  const std::string_view all(message);
  for (std::size_t from = 0;;) {
    const std::size_t end = all.find(kMessagePart, from);
    pieces.push_back(all.substr(from, end == std::string_view::npos ? end : end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  // Tr takes a null-terminated string, which a view into the message is not.
  const std::string source(pieces.front());
  return FillIn(Tr("Sound", source.c_str()), std::span<const std::string_view>(pieces).subspan(1));
}

}  // namespace tk::audio
