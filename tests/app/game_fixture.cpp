/*
 * Gives each test a start folder of its own and takes it away again. SetUp copies the skeleton,
 * makes the copy the current directory and installs the box responder and the recording players;
 * only then may Start build the window, and FirstTick deal. TearDown undoes this with the window
 * going first. The free functions read back sounds and run a test in a second process.
 */
#include "tests/app/game_fixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "toolkit/application.h"
#include "toolkit/file_dialog.h"
#include "toolkit/media_player.h"
#include "toolkit/random.h"

extern char** environ;

namespace fs = std::filesystem;

void GameTest::SetUp() {
  previous_ = fs::current_path();
  std::random_device rd;
  folder_ = fs::temp_directory_path() / ("uta-test-" + std::to_string(rd()) + "-" +
                                         std::to_string(::getpid()));
  fs::create_directories(folder_);
  fs::copy(UTA_SKELETON_DIR, folder_, fs::copy_options::recursive);
  fs::current_path(folder_);
  tk::ShownBoxes().clear();
  recording_.emplace();  // players log their commands; no device is touched
  // confirmAnswer is read when a box appears, so a test can change it at any time before. The
  // lambda holds this, which is why TearDown must remove it.
  tk::SetBoxResponder([this](const tk::ShownBox& box) {
    return box.kind == tk::BoxKind::Confirm ? confirmAnswer : true;
  });
}

void GameTest::TearDown() {
  game.reset();
  tk::SetBoxResponder(nullptr);
  tk::SetOpenFileResponder(nullptr);
  recording_.reset();
  // The process leaves the folder before it is deleted. Owner rights on Data are restored first,
  // since remove_all cannot empty a folder that lacks write permission.
  fs::current_path(previous_);
  std::error_code ignored;
  fs::permissions(folder_ / "Data", fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(folder_, ignored);
}

TZashiki& GameTest::Start(unsigned seed) {
  game = std::make_unique<TZashiki>();
  // Seeded after construction, so random numbers used by start-up cannot shift the first deal.
  tk::RandSeed(seed);
  return *game;
}

void GameTest::FirstTick() { game->timers.TimerP->Fire(); }

std::string GameTest::ReadFile(const std::string& relative) const {
  std::ifstream in(folder_ / fs::path(relative), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string U8(const Text& text) { return ToUtf8(text); }

std::vector<std::string> Commands(const TZashiki& z, const tk::MediaPlayer* player) {
  std::vector<std::string> commands = tk::test::Commands(*player);
  const std::string folder = z.StartDir + "/";
  for (std::string& c : commands)
    if (auto at = c.find(folder); at != std::string::npos) c.erase(at, folder.size());
  return commands;
}

void ForgetSounds(TZashiki& z) {
  for (tk::MediaPlayer* p : {z.sounds.MPly1, z.sounds.MPly2, z.sounds.MPly3, z.sounds.MPly4})
    tk::test::ClearCommands(*p);
}

int RunAgain(const std::string& test, const std::vector<std::string>& settings) {
  // The given settings come before the inherited ones because getenv returns the first entry of a
  // name.
  std::vector<std::string> env(settings);
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  // Filled only once env is complete: growing env could move the strings these pointers refer to.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe", filter = "--gtest_filter=" + test;
  char* argv[] = {program.data(), filter.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // A child ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameTest::RunProgram(const std::string& option, int& status,
                                 const std::string& locale) const {
  std::string command = "cd '" + folder_.string() + "' && LANGUAGE= LC_ALL=" + locale + " '" UTA_PROGRAM
                        "' " + option;
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) {
    status = -1;
    return out;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  status = ::pclose(p);
  return out;
}
