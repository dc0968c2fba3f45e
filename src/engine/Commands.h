#pragma once

#include <string_view>

#include "engine/Interpreter.h"

// The handlers of the script commands, by the area they belong to.
namespace sylvor::commands {

// Interpreter commands.
bool Chant(Interpreter& in, RunState& run, std::string_view text);
bool End(Interpreter& in, RunState& run, std::string_view text);
bool Stop(Interpreter& in, RunState& run, std::string_view text);
bool Exit(Interpreter& in, RunState& run, std::string_view text);

}  // namespace sylvor::commands
