#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "headless/HeadlessDriver.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "support/TempFolder.h"

namespace sylvor::test {

// A program on the deterministic platform with a 1024 x 768 screen, ready to run sessions.
class TestSession {
 public:
  TestSession();

  // Configures a session with `script` as its only component (the induction), text-only unless
  // told otherwise (text-only cannot be switched off once it is on).
  void UseScript(std::string_view script, bool textOnly = true);
  // Runs a session to its end and returns the recorded events, with times ("1024\tshow\tHi").
  std::vector<std::string> Run();
  // The recorded events of one kind ("show"), as "TIME\tFIELDS".
  std::vector<std::string> EventsOf(std::string_view kind) const;
  // Presses and releases a key at a moment of virtual time.
  void PressKeyAt(int64_t at, int code, int64_t hold = 100);

  TempFolder folder;
  VirtualPlatform platform;
  VirtualSessionViewFactory views{platform.recorder, platform.loop};
  Program program;
  // Ends a session that waits for a key nobody will press (`halt` event).
  HeadlessDriver driver{platform, program.state};
  // How Run starts the session.
  SessionLaunch launch;
  std::unique_ptr<SessionWindow> session;
};

}  // namespace sylvor::test
