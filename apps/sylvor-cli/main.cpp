// The headless tool: runs the program's core on the deterministic platform and prints what
// happens, one event a line.
#include <iostream>
#include <string_view>
#include <vector>

#include "RunCommand.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: sylvor-cli run [OPTIONS] SCRIPT\n"
         "\n"
         "Runs SCRIPT as the first section in virtual time and prints one event a line:\n"
         "TIME<TAB>EVENT[<TAB>FIELD...]\n"
         "\n"
         "Options:\n"
         "  --home DIR         program folder (default: as the desktop program finds it)\n"
         "  --seed N           seed of the random numbers (default 0)\n"
         "  --errors           print each script line that failed\n"
         "  --set NAME=VALUE   a run-time value: UserName, UserGender, UserTrigger, UserAge\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "run") {
    const int status = sylvor::cli::RunCommand({args.begin() + 1, args.end()}, argv[0]);
    if (status == sylvor::cli::kUsageError) PrintUsage(std::cerr);
    return status;
  }
  std::cerr << "sylvor-cli: unknown command '" << args[0] << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
