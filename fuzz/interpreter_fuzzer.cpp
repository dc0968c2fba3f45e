// A whole script run in virtual time: the input is the script of section 1, loaded from a
// program folder of its own. Every run ends: waits that nothing can end halt, and so do runs
// past 5 s of virtual time or loops of many lines without a wait.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "engine/Interpreter.h"
#include "headless/HeadlessDriver.h"
#include "headless/RecordingScriptHost.h"
#include "platform/virtual/VirtualPlatform.h"
#include "session/Program.h"

namespace {

constexpr int64_t kVirtualTimeLimit = 5000;
constexpr int64_t kBusyLines = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path script = sylvor::fuzz::ScratchFolder() / "script.txt";
  {
    std::ofstream out(script, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  sylvor::VirtualPlatform platform;
  platform.recorder.SetSink([](const std::string&) {});
  sylvor::Program program(sylvor::ProgramFolder(sylvor::fuzz::ScratchFolder()), platform.loop,
                          platform.dialogs);
  sylvor::RecordingScriptHost host(platform, program.config, program.state, program.screen);
  program.config.SetValue(sylvor::Setting::chkEnableChar, 0);
  sylvor::Interpreter interpreter(program.ScriptContextFor(host));
  sylvor::HeadlessDriver driver(platform, program.state);
  driver.SetBusyLimit(kBusyLines);
  driver.HaltAt(kVirtualTimeLimit);
  driver.PressKey(1000, 65, 100);
  program.loader.LoadSection(1, script.string());
  interpreter.RunSection(1, 0);
  return 0;
}
