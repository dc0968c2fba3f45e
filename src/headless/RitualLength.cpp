#include "headless/RitualLength.h"


#include "headless/HeadlessDriver.h"
#include "headless/ScratchProgramFolder.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/SessionWindow.h"
#include "settings/SettingsStore.h"

namespace sylvor {

namespace {

constexpr int64_t kRunTimeLimitMs = 6 * 60 * 60 * 1000;
constexpr int64_t kBusyLines = 200000;

}  // namespace

int64_t RitualLengthMs(const std::filesystem::path& programRoot,
                       const std::function<void(Configuration&)>& prepare,
                       const std::string& userName) {
  const ScratchProgramFolder scratch(programRoot);
  VirtualPlatform platform;
  platform.recorder.SetSink([](const std::string&) {});  // nothing of it is shown
  const ProgramFolder folder(scratch.Root());
  ErrorReporter reporter(platform.dialogs);
  SettingsStore store(folder, reporter);
  Configuration config(folder, reporter);
  EngineState state;
  state.user.name = userName;
  ScriptLoader loader(state.sections, folder, platform.loop, reporter);
  ScreenSize screen;
  RecordScreenSize(screen, FixedDisplay(1024, 768));
  VideoState video;

  prepare(config);
  config.SetValue(Setting::optSessionStandard, 1);
  for (Setting off : {Setting::chkEnableVideo, Setting::chkEnableAudio, Setting::chkEnableCustom,
                      Setting::chkEnableSubliminals, Setting::chkScroll}) {
    config.SetValue(off, 0);
  }

  HeadlessDriver driver(platform, state);
  driver.SetBusyLimit(kBusyLines);
  driver.AnswerEveryWait();

  VirtualSessionViewFactory views(platform.recorder, platform.loop);
  SessionWindow session(
      SessionContext{folder, platform.loop, reporter, store, config, state, loader, screen, video},
      SessionLaunch{2, false, false}, views);
  // Not a posted halt: the loop would run to it instead of answering a wait for a key.
  bool halting = false;
  session.ScriptInterpreter().SetLineObserver([&](const RunState&) {
    if (!halting && platform.loop.TickCount() > kRunTimeLimitMs) {
      halting = true;
      driver.HaltAt(platform.loop.TickCount());
    }
  });
  session.Run();
  return platform.loop.TickCount();
}

int32_t AboutMinutes(int64_t milliseconds) {
  const int64_t minutes = (milliseconds + 30000) / 60000;
  return static_cast<int32_t>(minutes < 1 ? 1 : minutes);
}

}  // namespace sylvor
