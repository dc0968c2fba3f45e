#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sylvor::test {

struct CliOutput {
  int status = -1;
  std::string output;  // standard output
};

// Runs the built sylvor-cli with these arguments (each passed as it is).
CliOutput RunCli(const std::vector<std::string>& args);

// The lines of the output whose event is one of `kinds` ("TIME\tKIND..."), in order.
std::vector<std::string> EventsOfKinds(const std::string& output,
                                       std::initializer_list<std::string_view> kinds);

}  // namespace sylvor::test
