/*
 * Wires a program, its script interpreter and a recording host onto the virtual platform over a
 * fresh program folder. RunScript writes a script, loads it as section 1 and runs it, and Events
 * returns the recorded lines without their time column.
 */
#include "support/TestProgram.h"

#include "platform/virtual/VirtualSessionViews.h"

namespace sylvor::test {

TestProgram::TestProgram()
    : program(MakeProgramFolder(folder), platform.loop, platform.dialogs),
      interpreter(program.ScriptContextFor(host)) {
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
  interpreter.SetLineErrorObserver([this](const RunState& run, const ErrorInfo& e) {
    if (recordErrors) {
      platform.recorder.Record({"error", std::to_string(run.section), std::to_string(run.line),
                                std::to_string(e.number), e.source});
    }
  });
}

std::vector<std::string> TestProgram::RunScript(std::string_view script) {
  const std::filesystem::path path = folder.Write("script.txt", script);
  program.loader.LoadSection(1, path.string());
  interpreter.RunSection(1, 0);
  return Events();
}

std::vector<std::string> TestProgram::Events() const {
  std::vector<std::string> events;
  for (const std::string& line : platform.recorder.Lines()) {
    // Drops everything up to the first tab. A line without a tab is kept whole, because npos + 1
    // wraps to 0.
    events.push_back(line.substr(line.find('\t') + 1));
  }
  return events;
}

}  // namespace sylvor::test
