/* Random input for the game, as a careless player gives it: clicks (left, middle, right,
 * double), keys (both players' keys among them), walks through the menus by keyboard, and
 * pastes with the clipboard and the selection empty, holding text or holding a picture,
 * sent through the X test extension to every window the game shows, windows resized, and
 * now and then 終了 with the players' keys right after it. The game is started again
 * whenever it quits, each time in a language and at a screen scale drawn for it; at random
 * launches its study record is first put into a bad state (a pipe, a damaged file, a
 * read-only log, a wrong version label and others). A failure is a crash, a non-zero exit, a sanitizer report in the
 * game's output, or the game not answering for 2 s: its main thread not seen back in its
 * event loop's poll (the X server answers window queries itself, so only the process can
 * say whether the game is stuck). A game that starts itself afresh (at another screen
 * scale) is given the time of a launch instead.
 *
 * Usage: monkey GAME PLAY_FOLDER LOG_FOLDER SEED SECONDS [EVENTS]
 * Runs on $DISPLAY until SECONDS have passed or EVENTS were sent. Exit 0: no failure;
 * 1: failures, each reported with the events before it and the game's output; 2: usage. */
#define _GNU_SOURCE
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <signal.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kAnswerMs = 2000, kStartMs = 60000, kHistory = 24 };

static Display* display;
static Window own;  /* the monkey's hidden window: it owns the selection it offers */
static Atom pidAtom, targetsAtom, utf8Atom, pngAtom, clipboardAtom, nameAtom;
static uint64_t state;
static pid_t game = 0;
static const char *gamePath, *playFolder, *logFolder;
static char logPath[4096];
static long events = 0, launches = 0, failures = 0;
static char history[kHistory][96];
static long historyCount = 0;
enum Held { kNothing, kText, kPicture };
static enum Held held = kNothing;
static volatile sig_atomic_t stopped = 0;  /* asked to end early: the run so far is reported */

static void Stop(int signal) {
  (void)signal;
  stopped = 1;
}

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static void SleepMs(int ms) {
  struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

/* xorshift64*: the same seed gives the same events. */
static unsigned Random(unsigned below) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return (unsigned)((state * 0x2545F4914F6CDD1DULL) >> 33) % below;
}

static void Note(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(history[historyCount % kHistory], sizeof history[0], format, args);
  va_end(args);
  ++historyCount;
}

static void Fail(const char* reason) {
  ++failures;
  fprintf(stderr, "\nmonkey: FAILURE after %ld events, launch %ld: %s\n", events, launches, reason);
  fprintf(stderr, "monkey: the last events:\n");
  long from = historyCount > kHistory ? historyCount - kHistory : 0;
  for (long i = from; i < historyCount; ++i) fprintf(stderr, "   %s\n", history[i % kHistory]);
  fprintf(stderr, "monkey: the game's output is kept in %s; its end:\n", logPath);
  char command[4400];
  snprintf(command, sizeof command, "tail -n 60 '%s' | sed 's/^/   | /' >&2", logPath);
  if (system(command) != 0) fprintf(stderr, "   (cannot show it)\n");
}

/* A sanitizer's report, or a Qt fatal message, in what the game wrote. */
static int ReportInLog(void) {
  FILE* f = fopen(logPath, "r");
  if (f == NULL) return 0;
  char line[4096];
  int found = 0;
  while (!found && fgets(line, sizeof line, f) != NULL)
    found = strstr(line, "Sanitizer") != NULL || strstr(line, "runtime error:") != NULL ||
            strstr(line, "QFATAL") != NULL;
  fclose(f);
  return found;
}

/* A frame of a leak's stack that lies in a shared library other than the game's own (Qt,
 * the desktop bus, the C library) or in the sanitizer's runtime. */
static int LibraryFrame(const char* line) {
  if (strstr(line, "uta-garuta") != NULL) return 0;
  return strstr(line, ".so") != NULL || strstr(line, "<unknown module>") != NULL ||
         strstr(line, "libsanitizer") != NULL;
}

/* The game's output reports leaks at exit and nothing else, and no frame of any leaked
 * allocation is the game's: a library that keeps something to the end of the process when
 * the game quits at an unlucky moment (Qt's bus connection does, rarely), not a fault the
 * random input found. */
static int OnlyLibraryLeaks(void) {
  FILE* f = fopen(logPath, "r");
  if (f == NULL) return 0;
  char line[4096];
  int leaks = 0, other = 0, ours = 0;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strstr(line, "LeakSanitizer: detected memory leaks") != NULL) leaks = 1;
    else if (strstr(line, "SUMMARY: AddressSanitizer:") != NULL && strstr(line, "leaked") != NULL) {
    } else if (strstr(line, "Sanitizer") != NULL || strstr(line, "runtime error:") != NULL ||
               strstr(line, "QFATAL") != NULL)
      other = 1;
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '#' && strstr(p, " 0x") != NULL && !LibraryFrame(p)) ours = 1;
  }
  fclose(f);
  return leaks && !other && !ours;
}

/* A launch whose output holds a report fails; the log of a clean one is not kept. */
static void JudgeLog(void) {
  if (ReportInLog() && !OnlyLibraryLeaks()) Fail("a sanitizer report in the game's output");
  else unlink(logPath);
}

/* Ends a game that is stuck or never showed a window. */
static void KillGame(void) {
  kill(game, SIGKILL);
  waitpid(game, NULL, 0);
  game = 0;
}

/* After the game ended on its own: a normal end is status 0 and nothing reported. */
static void Ended(int status) {
  char reason[128];
  if (WIFSIGNALED(status)) {
    snprintf(reason, sizeof reason, "the game died of signal %d (%s)", WTERMSIG(status),
             strsignal(WTERMSIG(status)));
    Fail(reason);
  } else if (WEXITSTATUS(status) != 0 && OnlyLibraryLeaks()) {
    fprintf(stderr, "monkey: launch %ld: leaks inside the libraries alone at exit (kept in %s)\n",
            launches, logPath);
  } else if (WEXITSTATUS(status) != 0) {
    snprintf(reason, sizeof reason, "the game ended with exit status %d", WEXITSTATUS(status));
    Fail(reason);
  } else {
    JudgeLog();
  }
  game = 0;
}

/* True while the game runs; reaps it and judges its end otherwise. */
static int Running(void) {
  if (game == 0) return 0;
  int status;
  pid_t r = waitpid(game, &status, WNOHANG);
  if (r == 0) return 1;
  if (r == game) Ended(status);
  else game = 0;
  return 0;
}

/* ---- the selection and the clipboard the monkey offers ---- */

static const char kHeldText[] = "貼り付け paste 123\n二行目";
/* A 1 x 1 PNG picture. */
static const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
    0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

static void Offer(enum Held what) {
  held = what;
  Window owner = what == kNothing ? None : own;
  XSetSelectionOwner(display, XA_PRIMARY, owner, CurrentTime);
  XSetSelectionOwner(display, clipboardAtom, owner, CurrentTime);
  XFlush(display);
}

static void Answer(const XSelectionRequestEvent* request) {
  XSelectionEvent reply = {0};
  reply.type = SelectionNotify;
  reply.requestor = request->requestor;
  reply.selection = request->selection;
  reply.target = request->target;
  reply.time = request->time;
  reply.property = request->property != None ? request->property : request->target;
  if (request->target == targetsAtom) {
    Atom text[] = {targetsAtom, utf8Atom, XA_STRING}, picture[] = {targetsAtom, pngAtom};
    Atom* list = held == kText ? text : picture;
    int n = held == kText ? 3 : 2;
    XChangeProperty(display, request->requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                    (unsigned char*)list, n);
  } else if (held == kText && (request->target == utf8Atom || request->target == XA_STRING)) {
    XChangeProperty(display, request->requestor, reply.property, request->target, 8,
                    PropModeReplace, (const unsigned char*)kHeldText, (int)strlen(kHeldText));
  } else if (held == kPicture && request->target == pngAtom) {
    XChangeProperty(display, request->requestor, reply.property, pngAtom, 8, PropModeReplace,
                    kPng, (int)sizeof kPng);
  } else {
    reply.property = None;  /* not held in that form */
  }
  XSendEvent(display, request->requestor, False, NoEventMask, (XEvent*)&reply);
  XFlush(display);
}

/* Serves what the game asks of the selection; the game waits for the answer. */
static void Pump(void) {
  while (XPending(display)) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == SelectionRequest) Answer(&e.xselectionrequest);
  }
}

/* ---- is the game answering? ---- */

/* The start of a file of the game's main thread under /proc. */
static int ThreadFile(const char* name, char* text, size_t size) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task/%d/%s", (int)game, (int)game, name);
  int fd = open(path, O_RDONLY);
  if (fd < 0) return 0;
  ssize_t n = read(fd, text, size - 1);
  close(fd);
  if (n <= 0) return 0;
  text[n] = '\0';
  return 1;
}

/* True when the game's main thread sleeps in the poll of its event loop (not stopped, not
 * running, not waiting for a lock or a file). */
static int InEventLoop(void) {
  char stat[512], text[64];
  if (!ThreadFile("stat", stat, sizeof stat)) return 0;
  const char* end = strrchr(stat, ')');
  if (end == NULL || end[1] != ' ' || end[2] != 'S') return 0;
  if (!ThreadFile("syscall", text, sizeof text)) {
    /* A system that hides the system call from this process: sleeping must do. */
    static int warned = 0;
    if (!warned) fprintf(stderr, "monkey: cannot read the game's system call; judging by its state\n");
    warned = 1;
    return 1;
  }
  long number = strtol(text, NULL, 10);
  /* poll, ppoll, epoll_wait, epoll_pwait, epoll_pwait2 on x86-64 */
  return text[0] != 'r' && (number == 7 || number == 271 || number == 232 || number == 281 ||
                            number == 441);
}

/* What the game's environment holds, hashed: the game starts itself afresh (the same
 * process, another program image) with its environment changed, at another screen scale. */
static unsigned long long EnvironmentHash(void) {
  char path[64], buffer[4096];
  snprintf(path, sizeof path, "/proc/%d/environ", (int)game);
  int fd = open(path, O_RDONLY);
  if (fd < 0) return 0;
  unsigned long long hash = 1469598103934665603ULL;
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    for (ssize_t i = 0; i < n; ++i) hash = (hash ^ (unsigned char)buffer[i]) * 1099511628211ULL;
  close(fd);
  return hash;
}
static unsigned long long environment = 0;  /* the running game's, as last seen */

static int ShownWindowCount(void);

/* A game that started itself afresh is given the time of a launch to show a window again. */
static int Restarted(void) {
  environment = EnvironmentHash();
  Note("the game started itself afresh");
  double start = Now();
  while ((Now() - start) * 1000 < kStartMs) {
    Pump();
    if (!Running()) return 0;
    if (ShownWindowCount() > 0 && InEventLoop()) return 1;
    SleepMs(20);
  }
  Fail("no window appeared within 60 s of the game's starting itself afresh");
  KillGame();
  return 0;
}

/* Waits until the game is back in its event loop: 1, or 0 when it quit meanwhile. A game
 * that does not come back within 2 s is a failure, and is ended, unless it was starting
 * itself afresh. */
static int Answered(void) {
  double start = Now();
  for (;;) {
    Pump();
    if (!Running()) return 0;
    if (InEventLoop()) return 1;
    if ((Now() - start) * 1000 > kAnswerMs) break;
    SleepMs(2);
  }
  if (EnvironmentHash() != environment) return Restarted();
  char command[320];
  snprintf(command, sizeof command,
           "cat /proc/%d/task/%d/stack >&2; command -v gdb >/dev/null && gdb -p %d -batch "
           "-ex 'thread apply all bt 30' 2>/dev/null | grep -E '^(Thread|#)' | sed 's/^/   /' >&2",
           (int)game, (int)game, (int)game);
  fprintf(stderr, "\nmonkey: where the game's threads are (kernel stack, then each thread's):\n");
  if (system(command) != 0) fprintf(stderr, "   (not readable)\n");
  Fail("the game did not answer for 2 s");
  KillGame();
  return 0;
}

/* ---- the game's windows ---- */

typedef struct {
  Window id;
  int x, y, w, h;
  int fileDialog;  /* asks where to find a file: only closed, never used */
} Shown;

static int ShownWindows(Shown* out, int max) {
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && count < max; ++i) {  /* bottom to top */
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) != Success || data == NULL)
      continue;
    unsigned long pid = items == 1 ? *(unsigned long*)data : 0;
    XFree(data);
    if ((pid_t)pid != game) continue;
    Shown s = {children[i], a.x, a.y, a.width, a.height, 0};
    unsigned char* name = NULL;
    if (XGetWindowProperty(display, children[i], nameAtom, 0, 64, False, utf8Atom, &type, &format,
                           &items, &after, &name) == Success && name != NULL) {
      /* The file dialog may delete, rename and make folders: it is only closed. */
      s.fileDialog = strstr((char*)name, "開く") != NULL || strstr((char*)name, "Open") != NULL;
      XFree(name);
    }
    out[count++] = s;
  }
  if (children) XFree(children);
  return count;
}

/* ---- the study record in a bad state ---- */

static int ShownWindowCount(void) {
  Shown windows[16];
  return ShownWindows(windows, 16);
}

/* At random launches the study record starts in one of the states a player's disk may
 * leave it in; the next launch clears it again. The game must start, play and end in each. */
static const char* const kStates[] = {
    "a named pipe", "a socket", "a link to a device", "a folder", "junk", "cut short",
    "empty", "read-only", "its log a named pipe", "its shared memory a named pipe",
    "its log and shared memory read-only", "labelled with a wrong version"};
enum { kStateCount = sizeof kStates / sizeof kStates[0] };

static void RecordPath(char* out, size_t size, const char* suffix) {
  snprintf(out, size, "%s/Data/学習記録.db%s", playFolder, suffix);
}

static void Put(const char* path, const void* bytes, size_t size, mode_t mode) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (write(fd, bytes, size) < 0) perror("monkey: writing a bad study record");
  close(fd);
  chmod(path, mode);
}

static void ClearStudyRecord(void) {
  char pattern[4200];
  RecordPath(pattern, sizeof pattern, "*");
  glob_t found;
  if (glob(pattern, 0, NULL, &found) != 0) return;
  for (size_t i = 0; i < found.gl_pathc; ++i)
    if (unlink(found.gl_pathv[i]) != 0) rmdir(found.gl_pathv[i]);
  globfree(&found);
}

static int planted = 0;

static void SpoilStudyRecord(void) {
  if (planted) ClearStudyRecord();
  planted = Random(3) == 0;
  if (!planted) return;
  char db[4200], wal[4200], shm[4200];
  RecordPath(db, sizeof db, "");
  RecordPath(wal, sizeof wal, "-wal");
  RecordPath(shm, sizeof shm, "-shm");
  static const char header[] = "SQLite format 3";  /* with its NUL: 16 bytes */
  unsigned state = Random(kStateCount);
  if (state == kStateCount - 1) {
    /* The record the earlier launches kept, its version label (four bytes at 60) changed. */
    static const unsigned char labels[][4] = {{0, 0, 0, 0}, {0xff, 0xff, 0xff, 0xff}, {0, 0, 0, 1}};
    int fd = open(db, O_WRONLY);
    const unsigned char* label = labels[Random(3)];
    if (fd >= 0 && pwrite(fd, label, 4, 60) != 4) perror("monkey: labelling the study record");
    if (fd >= 0) close(fd);
    Note("launch with the study record %s (%d)%s", kStates[state], (signed char)label[3],
         fd < 0 ? ", but there is none yet" : "");
    return;
  }
  ClearStudyRecord();
  switch (state) {
    case 0: mkfifo(db, 0600); break;
    case 1: {
      int s = socket(AF_UNIX, SOCK_STREAM, 0);
      struct sockaddr_un a = {.sun_family = AF_UNIX};
      if (strlen(db) < sizeof a.sun_path) {
        strcpy(a.sun_path, db);
        if (bind(s, (struct sockaddr*)&a, sizeof a) != 0) perror("monkey: socket");
      }
      close(s);
      break;
    }
    case 2: if (symlink("/dev/zero", db) != 0) perror("monkey: link"); break;
    case 3: mkdir(db, 0755); break;
    case 4: Put(db, "no database at all\n", 19, 0644); break;
    case 5: {
      char bytes[4096] = {0};
      memcpy(bytes, header, sizeof header);
      bytes[16] = 0x10;  /* a page of 4096 bytes, and then the file ends */
      Put(db, bytes, sizeof bytes, 0644);
      break;
    }
    case 6: Put(db, "", 0, 0644); break;
    case 7: Put(db, header, sizeof header, 0444); break;
    case 8: mkfifo(wal, 0600); break;
    case 9: mkfifo(shm, 0600); break;
    default:
      Put(wal, "", 0, 0444);
      Put(shm, "", 0, 0444);
  }
  Note("launch with the study record %s", kStates[state]);
}

static int Launch(void) {
  ++launches;
  SpoilStudyRecord();
  snprintf(logPath, sizeof logPath, "%s/launch-%ld.log", logFolder, launches);
  /* The language the desktop asks for (the game's English comes from it) and the screen's
   * scale (the window scaled to fit), drawn for each launch. */
  static const char* const languages[] = {"", "en", "ja", "en:ja"};
  static const char* const scales[] = {"", "", "1.5", "2"};
  const char* language = languages[Random(4)];
  const char* scale = scales[Random(4)];
  game = fork();
  if (game < 0) {
    perror("monkey: fork");
    exit(2);
  }
  if (game == 0) {
    int log = open(logPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log < 0 || chdir(playFolder) != 0) _exit(90);
    dup2(log, 1);
    dup2(log, 2);
    if (*language) {  /* the desktop's language as the game reads it, LANG deciding */
      unsetenv("LC_ALL");
      unsetenv("LC_MESSAGES");
      setenv("LANGUAGE", language, 1);
      setenv("LANG", strncmp(language, "en", 2) == 0 ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
    }
    if (*scale) setenv("QT_SCALE_FACTOR", scale, 1);
    execl(gamePath, gamePath, (char*)NULL);
    perror("monkey: cannot start the game");  // into the launch's log
    _exit(91);
  }
  Note("launch %ld (language %s, scale %s)", launches, *language ? language : "the default",
       *scale ? scale : "1");
  double start = Now();
  Shown windows[16];
  while ((Now() - start) * 1000 < kStartMs) {
    Pump();
    if (!Running()) return 0;
    if (ShownWindows(windows, 16) > 0) {
      environment = EnvironmentHash();
      return Answered();
    }
    SleepMs(20);
  }
  Fail("no window appeared within 60 s");
  KillGame();
  return 0;
}

/* ---- input ---- */

static void Key(KeySym symbol, int shift, int control, int alt) {
  KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return;
  /* A symbol on the key's shifted level needs Shift (":" on a US keyboard). */
  if (XkbKeycodeToKeysym(display, code, 0, 0) != symbol) shift = 1;
  KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
  KeyCode controlCode = XKeysymToKeycode(display, XK_Control_L);
  KeyCode altCode = XKeysymToKeycode(display, XK_Alt_L);
  if (shift) XTestFakeKeyEvent(display, shiftCode, True, CurrentTime);
  if (control) XTestFakeKeyEvent(display, controlCode, True, CurrentTime);
  if (alt) XTestFakeKeyEvent(display, altCode, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (alt) XTestFakeKeyEvent(display, altCode, False, CurrentTime);
  if (control) XTestFakeKeyEvent(display, controlCode, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display, shiftCode, False, CurrentTime);
  XFlush(display);
}

static void Click(unsigned button, int times) {
  for (int i = 0; i < times; ++i) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
    if (i + 1 < times) SleepMs(30);
  }
}

/* Both players' keys, then the keys any player presses. */
static const KeySym kKeys[] = {
    XK_bracketright, XK_colon, XK_backslash, XK_bracketleft, XK_semicolon,  /* player A */
    XK_c, XK_z, XK_x, XK_s, XK_space,                                        /* player B */
    XK_Return, XK_Escape, XK_Tab, XK_BackSpace, XK_Delete, XK_Left, XK_Right, XK_Up, XK_Down,
    XK_Home, XK_End, XK_Page_Up, XK_Page_Down, XK_a, XK_q, XK_1, XK_0, XK_F1, XK_F4, XK_F10};

static void Act(void) {
  Shown windows[16];
  int n = ShownWindows(windows, 16);
  if (n == 0) return;
  /* Mostly the topmost window (a box, an open menu, the panel), sometimes any other. */
  const Shown* w = &windows[Random(3) > 0 ? n - 1 : (int)Random((unsigned)n)];
  if (w->fileDialog) {
    XSetInputFocus(display, w->id, RevertToPointerRoot, CurrentTime);
    Key(XK_Escape, 0, 0, 0);
    Note("Escape in the file dialog");
    return;
  }
  const int x = w->x + (int)Random((unsigned)w->w), y = w->y + (int)Random((unsigned)w->h);
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSetInputFocus(display, w->id, RevertToPointerRoot, CurrentTime);
  const unsigned r = Random(100);
  if (r < 34) {
    Click(1, 1);
    Note("left click at %d,%d", x, y);
  } else if (r < 42) {
    Click(1, 2);
    Note("double click at %d,%d", x, y);
  } else if (r < 50) {
    Click(2, 1);
    Note("middle click at %d,%d (selection: %d)", x, y, (int)held);
  } else if (r < 56) {
    Click(3, 1);
    Note("right click at %d,%d", x, y);
  } else if (r < 76) {
    KeySym k = kKeys[Random(sizeof kKeys / sizeof kKeys[0])];
    Key(k, 0, 0, 0);
    Note("key %s in window %lx", XKeysymToString(k), w->id);
  } else if (r < 84) {
    /* A walk through the menus: Alt alone puts the keys on the menu bar. */
    static const KeySym walk[] = {XK_Left, XK_Right, XK_Down, XK_Down, XK_Up};
    char steps[48] = "";
    Key(XK_Alt_L, 0, 0, 0);
    for (unsigned i = 0, m = 1 + Random(6); i < m; ++i) {
      KeySym k = walk[Random(5)];
      Key(k, 0, 0, 0);
      strncat(steps, XKeysymToString(k), sizeof steps - strlen(steps) - 2);
      strcat(steps, " ");
      SleepMs(5);
    }
    const int enter = Random(4) > 0;
    Key(enter ? XK_Return : XK_Escape, 0, 0, 0);
    Note("menu walk: Alt %s%s", steps, enter ? "Return" : "Escape");
  } else if (r < 92) {
    const int insert = Random(2);
    Key(insert ? XK_Insert : XK_v, insert, !insert, 0);
    Note("paste with %s (clipboard: %d)", insert ? "Shift+Insert" : "Ctrl+V", (int)held);
  } else if (r < 95) {
    Offer((enum Held)Random(3));
    Note("the selection and clipboard now hold %d", (int)held);
  } else if (r < 96) {
    /* The window given another size, as a desktop does when it fits a window to its screen. */
    const unsigned width = 200 + Random(1400), height = 150 + Random(1100);
    XMoveResizeWindow(display, w->id, (int)Random(300), (int)Random(200), width, height);
    XFlush(display);
    Note("window %lx resized to %ux%u", w->id, width, height);
  } else if (r < 98) {
    Key(XK_Escape, 0, 0, 0);
    Note("Escape");
  } else {
    /* 終了 (Ctrl+Q), and both players' keys on its heels, as a player still at the keys. */
    Key(XK_q, 0, 1, 0);
    for (int i = 0; i < 10; ++i) Key(kKeys[i], 0, 0, 0);
    Note("Ctrl+Q and the players' keys right after it");
  }
}

/* A window of the game may go between the listing and the question about it. */
static int IgnoreError(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 6) {
    fprintf(stderr, "usage: monkey GAME PLAY_FOLDER LOG_FOLDER SEED SECONDS [EVENTS]\n");
    return 2;
  }
  gamePath = argv[1];
  playFolder = argv[2];
  logFolder = argv[3];
  const unsigned long long seed = strtoull(argv[4], NULL, 10);
  const double seconds = atof(argv[5]);
  const long maxEvents = argc > 6 ? atol(argv[6]) : 0;
  state = seed * 2654435761ULL + 88172645463325252ULL;
  display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "monkey: no X display\n");
    return 2;
  }
  int eventBase, errorBase, major, minor;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    fprintf(stderr, "monkey: the X server has no test extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  targetsAtom = XInternAtom(display, "TARGETS", False);
  utf8Atom = XInternAtom(display, "UTF8_STRING", False);
  pngAtom = XInternAtom(display, "image/png", False);
  clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
  nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
  own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  signal(SIGPIPE, SIG_IGN);
  signal(SIGINT, Stop);
  signal(SIGTERM, Stop);

  const double start = Now();
  while (!stopped && (Now() - start) < seconds && (maxEvents == 0 || events < maxEvents)) {
    if (!Running() && !Launch()) continue;
    Act();
    ++events;
    if (!Answered()) continue;
    SleepMs((int)Random(15));
  }
  if (Running()) {
    kill(game, SIGTERM);
    waitpid(game, NULL, 0);
    JudgeLog();
  }
  printf("monkey: seed %llu: %ld events, %ld launches, %ld failures in %.0f s\n", seed, events,
         launches, failures, Now() - start);
  return failures == 0 ? 0 : 1;
}
