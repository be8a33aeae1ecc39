// Program entry: the command line, the play folder, the window toolkit, the main window,
// the message loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/language/language_menu.h"
#include "app/launcher/options.h"
#include "app/launcher/play_folder.h"
#include "app/main.h"
#include "app/options/fit_screen.h"
#include "app/stats/poems_command.h"
#include "app/stats/stats_command.h"
#include "app/stats/study.h"
#include "toolkit/application.h"
#include "toolkit/language.h"
#include "toolkit/translation.h"
#include "toolkit/translator.h"

#ifndef UTA_VERSION
// Used only when the build does not define the version itself.
#define UTA_VERSION "unknown"
#endif

namespace {

// The installed game runs in the player's own play folder, filled from the installed
// skeleton; from a build folder it runs in the current folder, as tools/play arranges.
bool EnterPlayFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return true;
  std::optional<fs::path> skeleton = InstalledSkeleton(program);
  if (!skeleton) return true;
  fs::path folder = PlayFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (folder.empty()) {
    std::fprintf(stderr, "%s\n",
                 Tr("Command line", "遊ぶフォルダーが決まりません。HOME か XDG_DATA_HOME に、"
                                    "絶対パスのフォルダーを設定してください。")
                     .c_str());
    return false;
  }
  try {
    SeedResult seeded = SeedPlayFolder(*skeleton, folder);
    if (!seeded.trouble.empty()) std::fprintf(stderr, "%s\n", seeded.trouble.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  fs::current_path(folder, ec);
  if (ec) {
    std::fprintf(stderr, "%s\n",
                 FillIn(Tr("Command line", "遊ぶフォルダー「%1」に入れません（%2）。"),
                        {folder.string(), ec.message()})
                     .c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
  if (program.empty()) program = "uta-garuta";
  // What is told on the terminal follows the locale as the window will; the command line's
  // own help and errors are English, as a command's usually are.
  tk::UseLanguageOnTheTerminal(DesktopLanguage(LocaleOfThisProcess()));
  LaunchRequest request = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (request.kind != LaunchRequest::Play && request.kind != LaunchRequest::Error &&
      !StandardOutputIsOpen())
    return FinishStandardOutput(false);
  switch (request.kind) {
    case LaunchRequest::Help:
      return FinishStandardOutput(std::fputs(UsageText(program).c_str(), stdout) >= 0);
    case LaunchRequest::Version:
      return FinishStandardOutput(std::fputs(VersionText(UTA_VERSION).c_str(), stdout) >= 0);
    case LaunchRequest::Error:
      std::fprintf(stderr, "%s: %s\nTry 'uta-garuta --help'.\n", program.c_str(),
                   request.error.c_str());
      return 2;
    case LaunchRequest::Stats:
      if (!EnterPlayFolder()) return 1;
      return PrintStudyRecord();
    case LaunchRequest::Poems:
      return PrintPoems();
    case LaunchRequest::Readings:
      if (!EnterPlayFolder()) return 1;
      return PrintReadings();
    case LaunchRequest::Play:
      break;
  }
  if (!tk::HasDisplay()) {
    std::fprintf(stderr, "%s\n",
                 Tr("Command line", "画面（ディスプレイ）が見つかりません。デスクトップで起動するか、"
                                    "画面なしで動かすときは xvfb-run を使ってください。")
                     .c_str());
    return 1;
  }
  if (!EnterPlayFolder()) return 1;
  tk::Application app(argc, argv);
  {
    // The choices that must be known before any window is made, from one opening of the
    // record, read-only and quiet: trouble with it is told once the window is there.
    StudyRecord kept(StudyRecordIn(std::filesystem::current_path().string()), nullptr,
                     StudyRecord::Access::ReadOnly);
    try {
      StartAtTheChosenScale(kept);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());  // the game plays on at the desktop's scale
    }
    // The language the player chose, when it is not the desktop's.
    const Language language = ChosenLanguage(kept);
    if (language != tk::LanguageInUse()) tk::UseLanguage(language);
  }
  TZashiki Zashiki;
  Zashiki.Show();
  return app.Run();
}
