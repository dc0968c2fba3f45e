/*
 * Runs the tool through the shell with the argument string inserted unquoted, reads all of stdout,
 * and reports the exit code, or -1 when the process did not exit normally.
 */
#include "support/CliProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace sylvor::test {

CliResult RunCli(const std::string& arguments) {
  const std::string command = std::string(SYLVOR_CLI) + " " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace sylvor::test
