/*
 * Times how fast a window reacts to Escape over a private display connection: it subscribes to the
 * window's structure events, sends a synthetic press and release, then polls until the server
 * reports that window unmapped or the deadline passes.
 */
#include "bench/realtime/EscapeKey.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace sylvor::bench {

double EscapeToUnmapped(unsigned long id) {
  using Clock = std::chrono::steady_clock;
  ::Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return -1;
  const Window window = id;
  XSelectInput(display, window, StructureNotifyMask);
  XSync(display, False);
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XK_Escape);
  // The clock starts before sending, so the result includes the events' delivery.
  const Clock::time_point sent = Clock::now();
  for (int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
  }
  XFlush(display);
  double ms = -1;
  const Clock::time_point giveUp = sent + std::chrono::seconds(10);
  while (Clock::now() < giveUp) {
    // Polling instead of blocking in XNextEvent lets the 10-second deadline be checked every 200
    // microseconds.
    if (XPending(display) == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    // Configure, map and other windows' unmaps also arrive and are skipped.
    if (event.type == UnmapNotify && event.xunmap.window == window) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
      break;
    }
  }
  XCloseDisplay(display);
  return ms;
}

}  // namespace sylvor::bench
