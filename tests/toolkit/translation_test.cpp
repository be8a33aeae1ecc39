// Filling a translated text's places, and the source text while nothing translates.
#include "toolkit/translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/audio/module_message.h"

namespace {

TEST(TranslationTest, PlacesAreFilledWhereverTheTextPutsThem) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* filled;
  } cases[] = {
      {"ファイル「%1」がありません。", {"a.dat"}, "ファイル「a.dat」がありません。"},
      {"Line %2 of \"%1\"", {"a.dat", "7"}, "Line 7 of \"a.dat\""},  // the order changed
      {"%1%1", {"x"}, "xx"},
      {"100% sure, %1", {"ok"}, "100% sure, ok"},   // a % before no number stays
      {"%3 stays", {"a", "b"}, "%3 stays"},         // a number with no argument stays
      {"%0 and %", {"a"}, "%0 and %"},
      {"%1", {"%2"}, "%2"},                         // an argument is not filled again
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillIn(c.text, c.args), c.filled) << c.text;
}

TEST(TranslationTest, WithoutTheToolkitsTranslationATextIsItsSource) {
  EXPECT_EQ(Tr("Dialogs", "エラー"), "エラー");
  EXPECT_EQ(TrNoop("Records", "得点"), std::string("得点"));
}

// The audio module's reasons reach the game as a source text and its parts, told in the
// language in use: exactly the Japanese the module used to glue, or a translation.
std::string FakeEnglish(const char* context, const char* source) {
  if (std::strcmp(context, "Sound") == 0 && std::strcmp(source, "録音「%1」を読めません（%2）。") == 0)
    return "Cannot read the recording \"%1\" (%2).";
  return source;
}

TEST(TranslationTest, TheAudioModulesMessagesAreToldInTheLanguageInUse) {
  using tk::audio::ModuleMessage;
  using tk::audio::TellModuleMessage;
  const std::string unreadable =
      ModuleMessage(TrNoop("Sound", "録音「%1」を読めません（%2）。"), {"v/001-kami.wav", "Unknown WAVE format"});
  EXPECT_EQ(TellModuleMessage(unreadable), "録音「v/001-kami.wav」を読めません（Unknown WAVE format）。");
  EXPECT_EQ(TellModuleMessage("Couldn't open audio device"), "Couldn't open audio device")
      << "a library's own text is told as it is";
  EXPECT_EQ(TellModuleMessage(ModuleMessage("「%1」%2", {"%2", "x"})), "「%2」x")
      << "a part is not filled again";
  SetTranslation(FakeEnglish);
  EXPECT_EQ(TellModuleMessage(unreadable),
            "Cannot read the recording \"v/001-kami.wav\" (Unknown WAVE format).");
  SetTranslation(nullptr);
}

}  // namespace
