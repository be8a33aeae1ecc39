/* Waits until a process shows a window on the X display, then closes its largest window
 * (the main one) as a player closes it by its frame (WM_DELETE_WINDOW). Used by tools/launch-stress.
 * Usage: close-window PID TIMEOUT_MS. Exit 0: shown and asked to close; 2: no window
 * appeared in time; 1: no display. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

/* The largest shown window of the process in the tree under w, its area in *best. */
static Window FindShown(Display* d, Window w, Atom pidAtom, unsigned long pid, long* best) {
  Window result = 0;
  XWindowAttributes a;
  if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
      a.width >= 600 && (long)a.width * a.height > *best) { /* the control panel is small */
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success && data != NULL) {
      unsigned long found = count == 1 ? *(unsigned long*)data : 0;
      XFree(data);
      if (found == pid) {
        result = w;
        *best = (long)a.width * a.height;
      }
    }
  }
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n; ++i) {
      Window inner = FindShown(d, children[i], pidAtom, pid, best);
      if (inner != 0) result = inner;
    }
    if (children) XFree(children);
  }
  return result;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: close-window PID TIMEOUT_MS\n");
    return 1;
  }
  unsigned long pid = strtoul(argv[1], NULL, 10);
  long timeoutMs = strtol(argv[2], NULL, 10);
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 1;
  Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  struct timespec start, now;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    long area = 0;
    Window w = FindShown(d, DefaultRootWindow(d), pidAtom, pid, &area);
    if (w != 0) {
      XEvent e = {0};
      e.xclient.type = ClientMessage;
      e.xclient.window = w;
      e.xclient.message_type = protocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = (long)del;
      e.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, w, False, NoEventMask, &e);
      XFlush(d);
      XCloseDisplay(d);
      return 0;
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (elapsed > timeoutMs) break;
    usleep(20000);
  }
  XCloseDisplay(d);
  return 2;
}
