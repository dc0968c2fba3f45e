#pragma once

#include <span>
#include <string_view>

namespace sylvor {

class Interpreter;
struct RunState;

// What a command's handler gets of its line.
struct CommandLine {
  std::string_view argument;  // the text after the command's name, not trimmed
  std::string_view source;    // the source the command's own errors carry
};

// Handles a line whose text starts with the command's name. Returns false when the line is not
// one it handles, so that the later names are tried. Throws ErrorInfo on failure.
using CommandHandler = bool (*)(Interpreter& interpreter, RunState& run, const CommandLine& line);

struct CommandEntry {
  std::string_view name;
  CommandHandler handler;
  std::string_view source;
};

// The commands in dispatch order: the first whose name starts the text (letter case ignored)
// handles the line.
std::span<const CommandEntry> CommandTable();

// Dispatches a text to its command; raises 1000 when no command handles it.
void DispatchCommand(Interpreter& interpreter, RunState& run, std::string_view text);

}  // namespace sylvor
