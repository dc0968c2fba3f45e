#pragma once

#include <string>

namespace sylvor::test {

// What the headless tool printed on stdout and its exit status (-1 when it did not exit).
struct CliResult {
  int status;
  std::string output;
};

// Runs the headless tool with a shell-quoted argument string; stderr is dropped.
CliResult RunCli(const std::string& arguments);

}  // namespace sylvor::test
