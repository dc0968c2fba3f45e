/*
 * Runs the built command-line tool with each argument shell-quoted and stderr discarded, captures
 * its standard output, and turns the wait status into an exit code. A second helper picks event
 * lines out of that output by the kind field that follows the first tab.
 */
#include "support/Cli.h"

#include <sys/wait.h>

#include <cstdio>

namespace sylvor::test {

namespace {

// Wraps the argument in single quotes and turns each embedded quote into '\'' so the shell passes
// it through unchanged: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

CliOutput RunCli(const std::vector<std::string>& args) {
  std::string command = Quote(SYLVOR_CLI);
  for (const std::string& arg : args) command += " " + Quote(arg);
  command += " 2>/dev/null";
  CliOutput result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    result.output.append(buffer, n);
  }
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<std::string> EventsOfKinds(const std::string& output,
                                       std::initializer_list<std::string_view> kinds) {
  std::vector<std::string> events;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string_view line(output.data() + start, end - start);
    start = end + 1;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    // The kind runs from just after the first tab to the next tab or the end of the line:
    // "1024\tshow\tHi" gives show.
    const std::string_view kind = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    for (std::string_view k : kinds) {
      if (k == kind) {
        events.emplace_back(line);
        break;
      }
    }
  }
  return events;
}

}  // namespace sylvor::test
