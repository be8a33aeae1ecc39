#include "toolkit/application.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QThreadPool>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "toolkit/app_icon.h"
#include "toolkit/audio/device_thread.h"
#include "toolkit/first_paint.h"
#include "toolkit/font_pages.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

namespace tk {

namespace {
QApplication* app = nullptr;
std::vector<std::string> arguments;
std::function<void(double)> restartHandler;

// Set by a restart at a scale: the scale, and the desktop's own scale factor it multiplies.
const char* const kStartedScale = "UTA_STARTED_SCALE";
const char* const kDesktopScale = "UTA_DESKTOP_SCALE";

double EnvNumber(const char* name, double otherwise) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return otherwise;
  char* end = nullptr;
  const double d = std::strtod(v, &end);
  return end != v && d > 0 ? d : otherwise;
}
}  // namespace

void WorkArea(int& width, int& height) {
  width = height = 0;
  QScreen* screen = app != nullptr ? QGuiApplication::primaryScreen() : nullptr;
  if (screen == nullptr) return;
  width = screen->availableGeometry().width();
  height = screen->availableGeometry().height();
}

double StartedScale() { return EnvNumber(kStartedScale, 1.0); }

void SetRestartHandler(std::function<void(double)> handler) { restartHandler = std::move(handler); }

void RestartAtScale(double scale) {
  if (restartHandler) {
    restartHandler(scale);
    return;
  }
  // The desktop's own factor, as the first start found it.
  const char* desktop = std::getenv(kDesktopScale);
  const double own = desktop != nullptr ? EnvNumber(kDesktopScale, 1.0)
                                        : EnvNumber("QT_SCALE_FACTOR", 1.0);
  const std::string ownText = std::to_string(own), scaleText = std::to_string(scale);
  const std::string total = std::to_string(own * scale);
  setenv(kDesktopScale, ownText.c_str(), 1);
  setenv(kStartedScale, scaleText.c_str(), 1);
  setenv("QT_SCALE_FACTOR", total.c_str(), 1);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv("/proc/self/exe", argv.data());
  throw std::runtime_error(FillIn(Tr("Screen", "ゲームを起動し直せません: %1"), {std::strerror(errno)}));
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
  arguments.assign(argv, argv + argc);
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
  // The desktop's language until the program chooses another, before any window is made.
  UseLanguage(DesktopLanguage(LocaleOfThisProcess()));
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
