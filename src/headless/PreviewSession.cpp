/*
 * Builds a throwaway Program over a scratch copy of the program folder and writes the rows there
 * as a notes file. It then runs one standard session with that file as the induction and the other
 * script parts off. If no scratch folder can be made, a critical box is shown; if the file cannot
 * be written, it returns silently.
 */
#include "headless/PreviewSession.h"

#include "headless/ScratchProgramFolder.h"
#include "platform/FileIo.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"

namespace sylvor {

void RunPreview(const std::filesystem::path& programRoot, EventLoop& loop, Dialogs& dialogs,
                const UserValues& user, int screenWidth, int screenHeight,
                const std::function<void(Configuration&)>& prepare, const Preferences& preferences,
                const std::vector<std::string>& rows, SessionViewFactory& views) {
  // The scratch copy is declared first, so it outlives the program and the session that use its
  // root.
  const ScratchProgramFolder scratch(programRoot);
  if (!scratch.Valid()) {
    ErrorReporter(dialogs).ReportError(
        {75, "Preview"}, "The preview needs a temporary folder, and none could be made.",
        box::kCritical);
    return;
  }
  Program program(ProgramFolder(scratch.Root()), loop, dialogs);
  program.state.user = user;
  program.preferences = preferences;
  program.UseDisplay(FixedDisplay(screenWidth, screenHeight));
  Configuration& config = program.config;

  // The scratch notes folder is the scratch copy's own, never the program's.
  std::string script;
  // Every row, the last included, ends in CRLF.
  for (const std::string& row : rows) script += row + "\r\n";
  const std::filesystem::path file = scratch.Root() / "notes" / "preview.txt";
  if (!WriteFileAtomically(file, script)) return;

  // prepare runs first, so the settings after it override whatever it chose for the session type,
  // induction, deepener, suggestions, wakener and scrolling.
  prepare(config);
  config.SetValue(Setting::optSessionStandard, 1);
  config.InductionFile = file.string();
  config.SetValue(Setting::chkEnableInduction, 1);
  for (Setting off : {Setting::chkEnableDeepener, Setting::chkEnableSuggestions,
                      Setting::chkEnableWakener, Setting::chkScroll}) {
    config.SetValue(off, 0);
  }
  // Full screen in the configuration launches with 2, otherwise 0.
  const SessionLaunch launch{static_cast<int16_t>(config.Checked(Setting::optFullScreen) ? 2 : 0),
                             false, false};
  SessionWindow session(program.ForSession(), launch, views);
  session.Run();
  // A session still lingering when Run returns is ended here, before the scratch copy is removed.
  if (session.Lingering()) session.EndSubliminalSession();
}

}  // namespace sylvor
