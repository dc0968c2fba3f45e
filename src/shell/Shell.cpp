#include "shell/Shell.h"

#include "engine/Numbers.h"
#include "settings/SessionFileReader.h"
#include "shell/CommandLine.h"

namespace sylvor {

void Shell::Startup(const std::vector<std::string>& arguments, const Display& display) {
  SettingsStore& store = program_.store;
  Configuration& config = program_.config;
  trayMode_ = TrayModeOf(
      store.ReadSetting(SettingsStore::kSettingsFile, "settings", "systemtrayicon", "1"));
  program_.ReadStartupSettings();
  try {
    const std::string exitMessage =
        store.ReadSetting(SettingsStore::kSettingsFile, "Settings", "exitmessage", "1");
    config.SetValue(Setting::chkExitMessage, RoundToInt32(NumberOf(exitMessage)));
  } catch (const ErrorInfo&) {
    // A value that is no check box value keeps the box as it is.
  }
  RecordScreenSize(program_.screen, display);
  program_.commandLineGo = false;
  config.CustomVisualMode = 1;

  const CommandLine line = ParseCommandLine(arguments);
  for (const std::string& path : line.loads) {
    config.LoadFromCommandLine = true;
    SessionFileReader reader(config, program_.reporter, program_.dialogs,
                             {static_cast<int32_t>(program_.screen.startWidth),
                              static_cast<int32_t>(program_.screen.startHeight)});
    reader.Load(path);
  }
  program_.commandLineGo = line.go;
  program_.commandLineExit = line.exit;
  if (line.noTrayIcon) trayMode_ = 0;

  if (trayMode_ == 3) view_.AddTrayIcon();
  if (program_.commandLineGo) starter_.StartRitual();
}

}  // namespace sylvor
