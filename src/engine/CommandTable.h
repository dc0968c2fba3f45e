#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sylvor {

class Interpreter;
struct RunState;

// What a command's handler gets of its line.
struct CommandCall {
  std::string_view argument;  // the text after the command's name, not trimmed
  std::string_view source;    // the source the command's own errors carry
};

// Handles a line whose text starts with the command's name. Returns false when the line is not
// one it handles, so that the later names are tried. Throws ErrorInfo on failure.
using CommandHandler = bool (*)(Interpreter& interpreter, RunState& run, const CommandCall& line);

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

// The commands a line may go to, worked out once from its text before substitution. Only what
// substitution cannot change is decided: names are compared with the text up to where the first
// substitution could change it.
struct DispatchPlan {
  // The entries whose name has the text's (lower-cased) letter after "<", in table order.
  const CommandEntry* const* group = nullptr;
  uint32_t candidates = 0;  // the entries of the group that may match, as bits
  uint32_t decided = 0;     // the candidates that match whatever substitution does
  bool dynamic = true;      // nothing could be decided: compare every name at run time
};

// `unchanged` is how many leading characters of the text no substitution can change.
DispatchPlan PlanDispatch(std::string_view text, size_t unchanged);
// DispatchCommand by a plan made for the text as it was before substitution.
void DispatchCommand(Interpreter& interpreter, RunState& run, std::string_view text,
                     const DispatchPlan& plan);

}  // namespace sylvor
