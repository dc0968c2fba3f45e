#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ErrorInfo.h"

namespace sylvor {

// How a script line's command stands in the dispatch table.
enum class CommandStatus {
  kUnknown,     // no command name starts the text: the line ends in 1000
  kBuilt,       // a command whose handler runs it
  kNotBuiltYet  // a command of the language whose handler this program does not have yet
};

// The first command of the dispatch table whose name starts `text` (letter case ignored).
CommandStatus FindCommand(std::string_view text);

// The line cleaned as the interpreter cleans it before running it: blanks trimmed and a comment
// cut. Empty for empty lines, comments and labels, which never fail.
std::string_view CleanScriptLine(std::string_view line);

// The error a line would raise, found without running it, or nothing when it looks sound: a
// speech tag without its closing backslash, a "%" that opens no variable reference, a "(" without
// ")", plain text, an unknown command, a <gotolabel> whose label no line holds. `lines` are the
// script's lines with entry 0 empty, as in a section table. Variables count as empty.
std::optional<ErrorInfo> LintLine(const std::vector<std::string>& lines, int32_t line);

}  // namespace sylvor
