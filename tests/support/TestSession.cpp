#include "support/TestSession.h"

namespace sylvor::test {

namespace {

// The data folders exist before the program starts, as in an installed program folder.
ProgramFolder WithDataFolders(const TempFolder& folder) {
  for (const char* name :
       {"spells", "subliminals", "audio", "videos", "sounds", "images", "notes"}) {
    std::filesystem::create_directories(folder.Path() / name);
  }
  return ProgramFolder(folder.Path());
}

}  // namespace

TestSession::TestSession() : program(WithDataFolders(folder), platform.loop, platform.dialogs) {
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
}

void TestSession::UseScript(std::string_view script) {
  Configuration& config = program.config;
  config.InductionFile = folder.Write("script.txt", script).string();
  for (Setting off : {Setting::chkEnableChar, Setting::chkEnableDeepener,
                      Setting::chkEnableSuggestions, Setting::chkEnableWakener,
                      Setting::chkEnableVideo, Setting::chkEnableAudio, Setting::chkEnableCustom,
                      Setting::chkEnableSubliminals}) {
    config.SetValue(off, 0);
  }
  config.SetValue(Setting::chkTextOnly, 1);
}

std::vector<std::string> TestSession::Run() {
  session = std::make_unique<SessionWindow>(program, views);
  session->Run();
  return platform.recorder.Lines();
}

std::vector<std::string> TestSession::EventsOf(std::string_view kind) const {
  std::vector<std::string> events;
  for (const std::string& line : platform.recorder.Lines()) {
    const size_t tab = line.find('\t');
    if (line.compare(tab + 1, kind.size(), kind) == 0 &&
        (line.size() == tab + 1 + kind.size() || line[tab + 1 + kind.size()] == '\t')) {
      events.push_back(line);
    }
  }
  return events;
}

void TestSession::PressKeyAt(int64_t at, int code, int64_t hold) {
  platform.loop.Post(at, [this, code] { views.KeyDown(code); });
  platform.loop.Post(at + hold, [this, code] { views.KeyUp(code); });
}

}  // namespace sylvor::test
