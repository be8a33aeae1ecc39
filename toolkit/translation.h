#pragma once
// The interface's texts in the player's language, for code that speaks no Qt (the records,
// the rules and the window's code alike). The game's own Japanese is the source text: Qt's
// translation system looks it up under its context, and lupdate, told that Tr is Qt's
// translate and TrNoop its QT_TRANSLATE_NOOP, finds every literal given to them.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// `source` (UTF-8) in the language in use: the source itself when nothing translates it,
// as before the toolkit has started and in the tests without a window.
std::string Tr(const char* context, const char* source);

// Marks a text kept for later (in a table): Tr(context, it) translates it where it is used.
constexpr const char* TrNoop(const char* /*context*/, const char* source) { return source; }

// `text` with %1 ... %9 replaced by the arguments in turn, wherever the translation puts
// them; a % before anything else stays as it is, and so does a number with no argument.
std::string FillIn(std::string_view text, std::span<const std::string_view> args);
inline std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args) {
  return FillIn(text, std::span<const std::string_view>(args.begin(), args.size()));
}

// The toolkit's translation, installed with the language (nullptr: none).
using Translation = std::string (*)(const char* context, const char* source);
void SetTranslation(Translation translate);
