/*
 * Wires a program to the virtual platform with its recordings discarded and a fixed screen-sized
 * display. It also lets a caller stop an interpreter's run once virtual time passes a limit or a
 * run budget is used up.
 */
#include "headless/HeadlessProgram.h"

#include <utility>

#include "platform/virtual/VirtualSessionViews.h"
#include "settings/SessionFileReader.h"

namespace sylvor {

HeadlessProgram::HeadlessProgram(ProgramFolder folder)
    : program(std::move(folder), platform.loop, platform.dialogs), driver(platform, program.state) {
  platform.recorder.SetSink([](const std::string&) {});
  const ScreenPixels screen;
  program.UseDisplay(FixedDisplay(screen.width, screen.height));
}

void HeadlessProgram::HaltPast(Interpreter& interpreter, int64_t limitMs,
                               std::function<void(const RunState&)> onLine, RunBudget* budget) {
  interpreter.SetLineObserver([this, limitMs, onLine = std::move(onLine), budget,
                               halting = false](const RunState& run) mutable {
    if (onLine) onLine(run);
    const bool spent = budget != nullptr && budget->Exhausted();
    if (!halting && (platform.loop.TickCount() > limitMs || spent)) {
      halting = true;
      driver.HaltAt(platform.loop.TickCount());
    }
  });
}

}  // namespace sylvor
