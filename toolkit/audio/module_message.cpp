#include "toolkit/audio/module_message.h"

#include <vector>

#include "toolkit/translation.h"

namespace tk::audio {

std::string TellModuleMessage(const std::string& message) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t end = message.find(kMessagePart, from);
    pieces.push_back(message.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  const std::string text = Tr("Sound", pieces.front().c_str());
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '0');
    if (text[i] == '%' && next >= '1' && next <= '9' && n < pieces.size()) {
      out += pieces[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace tk::audio
