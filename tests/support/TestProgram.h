#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Interpreter.h"
#include "headless/HeadlessDriver.h"
#include "headless/RecordingScriptHost.h"
#include "platform/virtual/VirtualPlatform.h"
#include "session/Program.h"
#include "support/TempFolder.h"

namespace sylvor::test {

// A fresh program on the deterministic platform, over a temporary program folder that holds
// the data folders.
class TestProgram {
 public:
  TestProgram();

  // Writes `script` as a file, loads it as section 1 and runs it. Returns the
  // recorded events without their times ("show\tHello").
  std::vector<std::string> RunScript(std::string_view script);
  // The recorded events without their times.
  std::vector<std::string> Events() const;

  TempFolder folder;
  VirtualPlatform platform;
  Program program;
  RecordingScriptHost host{platform, program.config, program.state, program.screen};
  Interpreter interpreter;
  // Keys for the script, and an end to waits that nothing else could end.
  HeadlessDriver driver{platform, program.state};
  // Each failing line as "error\tSECTION\tLINE\tNUMBER\tSOURCE", in the events too.
  bool recordErrors = true;
};

}  // namespace sylvor::test
