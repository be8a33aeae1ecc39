#include "toolkit/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "toolkit/app_icon.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/first_paint.h"
#include "toolkit/font_pages.h"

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
  // The menu entry's name, so that a desktop matches the windows to the entry; X11 task
  // bars match its StartupWMClass, the window class Qt forms from the application name.
  QApplication::setDesktopFileName(QStringLiteral(UTA_APP_ID));
  QApplication::setApplicationName(QStringLiteral("uta-garuta"));
  // Qt spreads a large fill or stroke over its thread pool and waits for the pieces; for
  // panels the size of this game's, waking the threads costs more than the pieces save
  // (the results screen opened a third slower). One worker keeps each paint near serial.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The standard dialogs, box buttons and edit menus speak Japanese like the game.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(app);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // Loading the sound stack (some forty libraries) while the window is made held its first
  // paint up by a fifth: the device thread loads it once the first window is on screen.
  audio::DeviceThread::Get().HoldLoading();
  AfterAnyFirstPaint([] { audio::DeviceThread::Get().LetLoad(); });
  // Drawing the icon's sizes would hold the first paint up: the frame and the task bar
  // take it a moment later. Its brush-written character is then a picture, so the pages
  // of the font file read for it are given back.
  AfterAnyFirstPaint([] {
    QApplication::setWindowIcon(AppIcon());
    ReleaseFontFilePages();
  });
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
