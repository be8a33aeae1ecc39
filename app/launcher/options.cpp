/*
 * Turns the command line into a single request and supplies the texts and the exit status for
 * answering it. Parsing prints nothing: a mistake comes back as a request of kind Error with its
 * message. FinishStandardOutput belongs after the answer is written, as buffered output can still
 * fail when it is flushed.
 */
#include "app/launcher/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

LaunchRequest ParseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchRequest request;
  std::string asked;  // the first action asked for, as written
  std::string also;   // a second, different one
  for (const std::string& a : arguments) {
    LaunchRequest::Kind kind;
    if (a == "--help" || a == "-h")
      kind = LaunchRequest::Help;
    else if (a == "--version" || a == "-V")
      kind = LaunchRequest::Version;
    else if (a == "--stats")
      kind = LaunchRequest::Stats;
    else if (a == "--poems")
      kind = LaunchRequest::Poems;
    else if (a == "--readings")
      kind = LaunchRequest::Readings;
    else if (!a.empty() && a[0] == '-')
      return {LaunchRequest::Error, "unknown option '" + a + "'"};
    else
      return {LaunchRequest::Error, "unexpected argument '" + a + "'"};
    // Help wins over version and the record, whichever comes first, as most programs do.
    if (request.kind == LaunchRequest::Help) continue;
    // For "--stats --poems" the second argument finds Stats already set and is kept in `also`. "-V
    // --version" is the same kind twice and passes.
    if (kind != LaunchRequest::Help && request.kind != LaunchRequest::Play &&
        request.kind != kind && also.empty())
      also = a;
    // True only at the first argument, so it must come before the next line overwrites Play.
    if (request.kind == LaunchRequest::Play) asked = a;
    request.kind = kind;
  }
  // Two actions at once would do only one of them: neither is done.
  if (request.kind != LaunchRequest::Help && !also.empty())
    return {LaunchRequest::Error, "'" + asked + "' and '" + also + "' cannot be given together"};
  return request;
}

// Reading the descriptor's flags writes nothing and fails when the descriptor is closed.
bool StandardOutputIsOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1; }

int FinishStandardOutput(bool written) {
  // Saved first, since the fcntl call below may overwrite the errno a failed write left. Call this
  // right after that write.
  int error = errno;
  if (!StandardOutputIsOpen()) {
    error = EBADF;
  } else if (written) {
    // Cleared so that an old error is not blamed on the flush. If ferror reports an earlier
    // failure while errno stays 0, the message falls back to EIO.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    error = errno;
  }
  std::fprintf(stderr, "uta-garuta: cannot write the standard output: %s\n",
               std::strerror(error != 0 ? error : EIO));
  return 1;
}

std::string UsageText(const std::string& program) {
  return "Usage: " + program +
         " [--help | --version | --stats | --readings | --poems]\n"
         "百人一首の歌がるた。 Uta-garuta: the Hyakunin Isshu card game.\n"
         "\n"
         "Started without options, the game opens its window. Records and settings are kept\n"
         "in $XDG_DATA_HOME/uta-garuta/play (by default ~/.local/share/uta-garuta/play),\n"
         "which the installed game fills with its pictures and sounds on the first run,\n"
         "never replacing a file that is already there.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -V, --version  show the version and exit\n"
         "      --stats    print the study record (Data/学習記録.db) as CSV and exit:\n"
         "                 player,poem,read,taken,other,mean_ms,wrong,\n"
         "                 mean_kimariji_ms,next_review\n"
         "      --readings print every recorded reading as CSV and exit\n"
         "      --poems    print the hundred poems with their kana, poets and kimariji\n"
         "                 (決まり字) as CSV and exit:\n"
         "                 poem,poet,upper,lower,upper_kana,lower_kana,upper_recited,\n"
         "                 kimariji_upper,kimariji_lower,upper_romaji,lower_romaji\n";
}

std::string VersionText(const std::string& version) { return "uta-garuta " + version + "\n"; }
