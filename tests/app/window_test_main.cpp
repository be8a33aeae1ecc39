// The window tests share one toolkit application, headless, in Japanese.
#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/application.h"
#include "toolkit/translator.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  tk::Application app(argc, argv);
  // The game's own language whatever the machine's locale: a test that wants another
  // installs it and puts this one back. A run that checks the start-up's own choice keeps
  // the language the application took from the desktop.
  if (std::getenv("UTA_TEST_KEEP_DESKTOP_LANGUAGE") == nullptr) tk::UseLanguage(Language::Japanese);
  return RUN_ALL_TESTS();
}
