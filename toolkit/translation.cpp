#include "toolkit/translation.h"

#include <atomic>

namespace {
// Read by any thread that composes a message (the record's, the sound's); set once the
// toolkit has loaded a language, on the window's thread.
std::atomic<Translation> installed{nullptr};
}  // namespace

std::string Tr(const char* context, const char* source) {
  const Translation translate = installed.load(std::memory_order_acquire);
  return translate != nullptr ? translate(context, source) : std::string(source);
}

std::string FillIn(std::string_view text, std::span<const std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
      out += args[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void SetTranslation(Translation translate) {
  installed.store(translate, std::memory_order_release);
}
