/*
 * Sets up a program on the virtual platform for whole-session tests. UseScript makes a script the
 * only component, and Run builds a session window and runs it. The recorder's lines can then be
 * filtered by kind, and keys can be posted at set times.
 */
#include "support/TestSession.h"

#include "support/SessionFixtures.h"

namespace sylvor::test {

TestSession::TestSession() : program(MakeProgramFolder(folder), platform.loop, platform.dialogs) {
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
}

void TestSession::UseScript(std::string_view script, bool textOnly) {
  Configuration& config = program.config;
  config.InductionFile = folder.Write("script.txt", script).string();
  OnlyTheInduction(config);
  if (textOnly) config.SetValue(Setting::chkTextOnly, 1);
}

std::vector<std::string> TestSession::Run() {
  session = std::make_unique<SessionWindow>(program.ForSession(), launch, views);
  session->Run();
  return platform.recorder.Lines();
}

std::vector<std::string> TestSession::EventsOf(std::string_view kind) const {
  std::vector<std::string> events;
  for (const std::string& line : platform.recorder.Lines()) {
    const size_t tab = line.find('\t');
    // The kind must match exactly and end at a tab or at the line's end, so show does not match
    // showimage.
    if (line.compare(tab + 1, kind.size(), kind) == 0 &&
        (line.size() == tab + 1 + kind.size() || line[tab + 1 + kind.size()] == '\t')) {
      events.push_back(line);
    }
  }
  return events;
}

void TestSession::PressKeyAt(int64_t at, int code, int64_t hold) {
  platform.loop.Post(at, [this, code] { views.KeyDown(code); });
  // The release is posted hold ticks after the press: a press at 1000 with the default hold is
  // released at 1100.
  platform.loop.Post(at + hold, [this, code] { views.KeyUp(code); });
}

}  // namespace sylvor::test
