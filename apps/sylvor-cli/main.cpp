// The headless tool: runs the program's core on the deterministic platform and prints what
// happens, one event a line.
#include <iostream>
#include <string_view>
#include <vector>

#include "CalendarCommand.h"
#include "CheckCommand.h"
#include "ConfigCommand.h"
#include "JournalCommand.h"
#include "RitualsCommand.h"
#include "RunCommand.h"
#include "SpeechCommands.h"
#include "platform/LastGuard.h"

namespace {

// Writes the whole help text to the stream the caller passes. The dispatcher sends it to standard
// error when the arguments are wrong and to standard output when help was asked for, so a script
// that captures `--help` gets the text and the status 0. The text describes the options, event
// formats and exit statuses of every subcommand; it has to stay in step with those commands by
// hand, because nothing here reads it back.
void PrintUsage(std::ostream& out) {
  out << "Usage: sylvor-cli run [OPTIONS] [CONFIG-OPS] [SCRIPT]\n"
         "       sylvor-cli config [--home DIR] [CONFIG-OPS]\n"
         "       sylvor-cli rituals [--home DIR] ACTION\n"
         "       sylvor-cli check [--home DIR] [--budget SECONDS] FILE...\n"
         "       sylvor-cli voices\n"
         "       sylvor-cli say [--voice NAME] [--rate N] [--pitch N] [--volume N] --out FILE.wav "
         "TEXT\n"
         "       sylvor-cli narration SCRIPT\n"
         "       sylvor-cli calendar [--from YYYY-MM-DD] [--days N] [--south]\n"
         "       sylvor-cli journal [--home DIR] [--json]\n"
         "\n"
         "Runs a whole session in virtual time and prints one event a line:\n"
         "TIME<TAB>EVENT[<TAB>FIELD...]. With SCRIPT the session is a prepared ritual with\n"
         "SCRIPT as its induction and no other component; CONFIG-OPS apply on top. Without\n"
         "SCRIPT the configuration that CONFIG-OPS build runs as it is.\n"
         "\n"
         "Events: show (a piece of text put on screen), clear (the text window hidden),\n"
         "popup, flash (top and bottom phrase), progress (loading bar), loading, window\n"
         "(shown/hidden), media (PLAYER OPERATION [VALUE]), cover, main, message (box style\n"
         "and text), error (with --errors: section, line, number, source), halt, exit, end;\n"
         "with --read-aloud also speak (WORDS and MS, how long the built-in voice takes).\n"
         "\n"
         "Options:\n"
         "  --home DIR         program folder (default: as the desktop program finds it)\n"
         "  --seed N           seed of the random numbers (default 0)\n"
         "  --errors           print each script line that failed\n"
         "  --set NAME=VALUE   a run-time value: UserName, UserGender, UserTrigger, UserAge\n"
         "                     (else a setting, as below)\n"
         "  --keys LIST        keys pressed during the run: TIME:KEY or TIME:KEY:HOLD, comma-\n"
         "                     separated; down at TIME ms, up HOLD ms later (default 100); KEY\n"
         "                     a key name (A, Space, ESC, F1, Up Arrow...) or # and a key code\n"
         "  --until MS         press Escape at MS ms of virtual time\n"
         "  --read-aloud       read each piece aloud as it appears (the built-in voice)\n"
         "  --pace voice|reading  read aloud, a piece stays while it is said and a breath\n"
         "                     after (voice), or for its reading time (reading, the default)\n"
         "  --vars             at the end print var<TAB>N<TAB>TEXT for each non-empty variable\n"
         "                     and user<TAB>NAME<TAB>VALUE for the user's values\n"
         "\n"
         "Each script line takes 10 microseconds of virtual time. A run always ends: when a\n"
         "wait can only end on an event and none is scheduled (halt<TAB>idle), at --until\n"
         "(halt<TAB>until), or after 1000000 lines without any wait (halt<TAB>busy), the run\n"
         "prints the halt event and goes on as if Escape were held down.\n"
         "\n"
         "config builds a fresh session configuration, applies CONFIG-OPS in order, and prints\n"
         "each message box shown as a `message` line, then NAME=VALUE per setting.\n"
         "\n"
         "Configuration operations (run applies them before the script):\n"
         "  --load FILE              load a session file, as /load=FILE does\n"
         "  --defaults VERSION [--preset]  reset what a file of VERSION does not carry\n"
         "  --set NAME=VALUE         change a setting, its rules included\n"
         "  --select KIND:NAME       select a file; KIND 1..9 or induction, deepener, spell,\n"
         "                           wakener, audio, video, character, subliminals, voice\n"
         "  --rules                  run the nine component rules\n"
         "  --screen WxH             screen size in pixels (default 1024x768)\n"
         "\n"
         "rituals: the Book of Shadows' own rituals, for backups and scripting. ACTION is\n"
         "  list                         the names in list order, one a line\n"
         "  show NAME                    notes<TAB>TEXT, inventory<TAB>TEXT and row<TAB>ROW\n"
         "                               lines (fields escaped as in run's events)\n"
         "  add NAME ROWS_FILE [INVENTORY_FILE [NOTES_FILE]]\n"
         "                               a new ritual: each line of ROWS_FILE is a row\n"
         "  remove NAME                  takes the first entry NAME off the list; its files\n"
         "                               stay\n"
         "  files                        the files the ceremony catalogue and the Wheel's\n"
         "                               rites load, FOLDER/NAME\n"
         "\n"
         "check runs each FILE as run does, again with each IF it reaches decided the other\n"
         "way and with a key pressed whenever it waits for one, and looks at the lines no run\n"
         "reaches. It prints FILE:LINE: error NUMBER: TEXT (SOURCE) for every line that would\n"
         "fail; the exit status is 1 when it printed any, 2 when a FILE cannot be read, 3 when\n"
         "a check ran out of time (5 s of real time a FILE; --budget SECONDS sets it, 0 for\n"
         "no limit) and says on standard error how far it got.\n"
         "\n"
         "voices lists ENGINE<TAB>NAME<TAB>LANGUAGE for each voice, the default first: the\n"
         "built-in voices, which say and run use, then the speech service's (speechd) when\n"
         "it answers, which the desktop program offers too.\n"
         "say writes what a built-in voice says for TEXT to a WAV file, its speech tags\n"
         "(\\pau=MS\\, \\spd=N\\, \\pit=N\\, \\vol=N\\) applied; --rate and --pitch 50 to 200\n"
         "(100 the voice's normal), --volume 0 to 100.\n"
         "narration lists FILE<TAB>TEXT for each piece the <chant> lines of SCRIPT show: an\n"
         "author's recording of the piece saved as voices/FILE is heard instead of the voice.\n"
         "\n"
         "calendar prints the moon's principal phases and the sabbats from the start of FROM\n"
         "(default today) for N days (default 30), one a line: TIME<TAB>EVENT, TIME in local\n"
         "time with its offset (2027-03-20T20:24+00:00), EVENT new moon, first quarter, full\n"
         "moon, last quarter or a sabbat (Samhain, Yule, Imbolc, Ostara, Beltane, Litha,\n"
         "Lughnasadh, Mabon). --south turns the Wheel for the Southern hemisphere: Yule at\n"
         "the June solstice.\n"
         "\n"
         "journal prints the ritual journal, the sessions the program ran, newest first: when,\n"
         "which ritual, how long, how it ended, and the reflection on the next line. --json\n"
         "prints a JSON array, oldest first, of {start (UTC), ritual, seconds, ending (end,\n"
         "escape or quit), reflection}.\n";
}

// Picks the subcommand from the first argument and hands it the remaining arguments as a span of
// string views, then returns that command's status as the process status. Each branch except check
// prints the usage when the command returns kUsageError, so the command itself need only report
// what was wrong. For example, `sylvor-cli run --bogus` gets whatever RunCommand prints and then
// this usage on standard error.
int RunCommandLine(int argc, char** argv) {
  // argv[0] is the program's own name and is skipped. The views point into argv, which stays valid
  // until the process ends, so every command can keep them for its whole run without copying.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // No arguments at all counts as bad usage: the help goes to standard error with status 2. An
  // explicit `--help` or `-h` is a successful request: the help goes to standard output with
  // status 0. Only the first argument is checked, so `run --help` reaches RunCommand instead.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? 2 : 0;
  }
  // A status other than kUsageError, such as a failed file load, is passed through unchanged with
  // no usage text, because the command has already said what went wrong.
  if (args[0] == "config") {
    const int status = sylvor::cli::ConfigCommand({args.begin() + 1, args.end()});
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  if (args[0] == "run") {
    const int status = sylvor::cli::RunCommand({args.begin() + 1, args.end()});
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  if (args[0] == "rituals") {
    const int status = sylvor::cli::RitualsCommand({args.begin() + 1, args.end()});
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  // The three speech commands share one branch. Each still gets only the arguments after its own
  // name.
  if (args[0] == "voices" || args[0] == "say" || args[0] == "narration") {
    const std::span<const std::string_view> rest(args.begin() + 1, args.end());
    // Only "voices", "say" and "narration" reach this expression, so the last arm is always
    // NarrationCommand.
    const int status = args[0] == "voices" ? sylvor::cli::VoicesCommand(rest)
                       : args[0] == "say"  ? sylvor::cli::SayCommand(rest)
                                           : sylvor::cli::NarrationCommand(rest);
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  if (args[0] == "calendar") {
    const int status = sylvor::cli::CalendarCommand({args.begin() + 1, args.end()});
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  if (args[0] == "journal") {
    const int status = sylvor::cli::JournalCommand({args.begin() + 1, args.end()});
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  // check's status goes back as it is, and no usage is printed for any value. Its statuses 1, 2
  // and 3 each have their own meaning in the help text: failing lines found, a FILE unreadable,
  // and time run out.
  if (args[0] == "check") {
    return sylvor::cli::CheckCommand({args.begin() + 1, args.end()});
  }
  // An unrecognised first argument names itself on standard error, then prints the usage. It
  // returns 2, the same status as an empty command line.
  std::cerr << "sylvor-cli: unknown command '" << args[0] << "'\n";
  PrintUsage(std::cerr);
  return 2;
}

}  // namespace

// The lambda captures argc and argv by reference and passes them to the dispatcher. The
// dispatcher's status is what the lambda returns to RunGuarded, together with the tool's name.
int main(int argc, char** argv) {
  return sylvor::RunGuarded("sylvor-cli", [&] { return RunCommandLine(argc, argv); });
}
