#include "toolkit/application.h"

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "toolkit/audio/device_thread.h"
#include "toolkit/first_paint.h"
#include "toolkit/translator.h"

namespace tk {

namespace {
QApplication* app = nullptr;
}

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

Application::Application(int& argc, char** argv) {
  // Fontconfig keeps one configuration for the process, parsed (its files and font caches)
  // by whichever thread asks first; Qt asks only when the window first measures text. The
  // application's start is mostly a wait for the display server, so the parsing is done
  // meanwhile, and Qt's own first call returns at once. Joined before any window is made,
  // so Qt never builds a second configuration beside a half-read one.
  std::thread fontConfig([] { FcInit(); });
  app = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(true);
  // Qt spreads a large fill or stroke over its thread pool and waits for the pieces; for
  // panels the size of this game's, waking the threads costs more than the pieces save
  // (the results screen opened a third slower). One worker keeps each paint near serial.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The desktop's language until the program chooses another, before any window is made.
  UseLanguage(DesktopLanguage(LocaleOfThisProcess()));
  // Loading the sound stack (some forty libraries) while the window is made held its first
  // paint up by a fifth: the device thread loads it once the first window is on screen.
  audio::DeviceThread::Get().HoldLoading();
  AfterAnyFirstPaint([] { audio::DeviceThread::Get().LetLoad(); });
  fontConfig.join();
}

Application::~Application() {
  delete app;
  app = nullptr;
}

int Application::Run() {
  const int code = QApplication::exec();
  // Quitting does not wait on a sound device that never answers: a second at most, and
  // then the program ends at once, before anything the stuck thread might still touch is
  // destroyed.
  if (!audio::DeviceThread::Get().End(std::chrono::seconds(1))) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

void Application::WaitForEvents() { QApplication::processEvents(QEventLoop::WaitForMoreEvents); }

}  // namespace tk
