/*
 * Runs start-up in an order that matters. Settings come first, then each /load session file in
 * turn. Next the tray choice is settled, with /notrayicon overriding it. A /go ritual runs last,
 * so it sees every loaded file.
 */
#include "shell/Shell.h"

#include "base/Numbers.h"
#include "settings/SessionFileReader.h"
#include "shell/CommandLine.h"

namespace sylvor {

void Shell::Startup(const std::vector<std::string>& arguments, const Display& display) {
  SettingsStore& store = ctx_.store;
  Configuration& config = ctx_.config;
  trayMode_ = TrayModeOf(
      store.ReadSetting(SettingsStore::kSettingsFile, "settings", "systemtrayicon", "1"));
  ctx_.state.user.name = store.UserName();
  try {
    const std::string exitMessage =
        store.ReadSetting(SettingsStore::kSettingsFile, "Settings", "exitmessage", "1");
    // A value that is not a number throws, which the catch below absorbs.
    config.SetValue(Setting::chkExitMessage, RoundToInt32(NumberOf(exitMessage)));
  } catch (const ErrorInfo&) {
    // A value that is no check box value keeps the box as it is.
  }
  RecordScreenSize(ctx_.screen, display);
  config.CustomVisualMode = 1;

  const CommandLine line = ParseCommandLine(arguments);
  for (const std::string& path : line.loads) {
    config.LoadFromCommandLine = true;
    // Each file gets a fresh reader sized to the screen recorded just above.
    SessionFileReader reader(config, ctx_.reporter, dialogs_,
                             {static_cast<int32_t>(ctx_.screen.startWidth),
                              static_cast<int32_t>(ctx_.screen.startHeight)});
    reader.Load(path);
  }
  starter_.SetCommandLineStart(line.go, line.exit);
  // Mode 0 makes every close end the program.
  if (line.noTrayIcon) trayMode_ = 0;

  // Only mode 3 shows the icon from start-up.
  if (trayMode_ == 3) view_.AddTrayIcon();
  if (line.go) starter_.StartRitual();
}

}  // namespace sylvor
