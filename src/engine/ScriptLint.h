#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorInfo.h"
#include "engine/ParsedLines.h"

namespace sylvor {

// True when a command name of the dispatch table starts `text` (letter case ignored); a line of
// any other text ends in 1000.
bool IsKnownCommand(std::string_view text);

// The error a line would raise, found without running it, or nothing when it looks sound: a
// speech tag without its closing backslash, a "%" that opens no variable reference, a "(" without
// ")", plain text, an unknown command, a <gotolabel> whose label no line holds. `lines` are the
// script's lines with entry 0 empty, as in a section table. Variables count as empty.
std::optional<ErrorInfo> LintLine(const std::vector<std::string>& lines, int32_t line);

}  // namespace sylvor
