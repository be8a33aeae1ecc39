/* A stand-in for the game that misbehaves on purpose, for the test of tools/monkey: it
 * shows a window and waits in poll() for X events as a toolkit's event loop does, and on
 * the tenth input event it receives does what its first argument says:
 *   crash   dies of SIGSEGV          hang    stops answering (spins)
 *   report  writes a sanitizer-like report and ends with status 0
 *   libleak writes a leak report at exit whose every frame is a library's, status 1
 *   ourleak writes a leak report at exit with a frame of its own code, status 1
 *   quit    ends normally, as a player quitting (the monkey starts it again) */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "quit";
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 3;
  Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 300, 200, 0, 0, 0xffffff);
  unsigned long pid = (unsigned long)getpid();
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  (unsigned char*)&pid, 1);
  XSelectInput(d, w, ButtonPressMask | KeyPressMask);
  XMapWindow(d, w);
  XFlush(d);
  int inputs = 0;
  for (;;) {
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    if (!XPending(d)) poll(&p, 1, -1);
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if ((e.type == ButtonPress || e.type == KeyPress) && ++inputs == 10) {
        if (strcmp(mode, "crash") == 0) raise(SIGSEGV);
        if (strcmp(mode, "hang") == 0)
          for (volatile unsigned long spin = 0;; ++spin) {
          }
        if (strcmp(mode, "report") == 0) {
          fprintf(stderr, "==1==ERROR: AddressSanitizer: heap-use-after-free (pretend)\n");
          return 0;
        }
        if (strncmp(mode, "libleak", 7) == 0 || strcmp(mode, "ourleak") == 0) {
          fprintf(stderr,
                  "==1==ERROR: LeakSanitizer: detected memory leaks\n\n"
                  "Direct leak of 152 byte(s) in 1 object(s) allocated from:\n"
                  "    #0 0x7fc5 in operator new(unsigned long) ../../../../src/libsanitizer/"
                  "asan/asan_new_delete.cpp:95\n"
                  "    #1 0x7fc5  (/lib/x86_64-linux-gnu/libQt6Core.so.6+0x1f3481)\n");
          if (strcmp(mode, "ourleak") == 0)
            fprintf(stderr, "    #2 0x55e0 in main /src/uta-garuta/app/program.cpp:40\n");
          fprintf(stderr, "\nSUMMARY: AddressSanitizer: 152 byte(s) leaked in 1 allocation(s).\n");
          return 1;
        }
        return 0;
      }
    }
  }
}
