#include "base/TextUtil.h"
#include "engine/Commands.h"

namespace sylvor::commands {

namespace {

// <end>, <stop> and <exit> take no argument; blanks left before a cut comment do not count.
void RequireNoArgument(std::string_view text, size_t nameLength, const char* source) {
  if (!TrimBlanks(text.substr(nameLength)).empty()) throw ErrorInfo{err::kSyntax, source};
}

}  // namespace

bool Chant(Interpreter& in, RunState& /*run*/, std::string_view text) {
  in.Context().host.ShowText(std::string(text.substr(7)));
  return true;
}

bool End(Interpreter& /*in*/, RunState& run, std::string_view text) {
  RequireNoArgument(text, 5, "Script Processor - End");
  run.ended = true;
  return true;
}

bool Stop(Interpreter& in, RunState& run, std::string_view text) {
  RequireNoArgument(text, 6, "Script Processor - Stop");
  in.Context().state.stopRequested = true;
  run.ended = true;
  return true;
}

bool Exit(Interpreter& in, RunState& run, std::string_view text) {
  RequireNoArgument(text, 6, "Script Processor - Exit");
  // Closing the main window for good also stops the session at once.
  in.Context().state.stopRequested = true;
  in.Context().host.ExitProgram();
  run.ended = true;
  return true;
}

}  // namespace sylvor::commands
