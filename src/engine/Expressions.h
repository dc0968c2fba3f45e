#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace sylvor {

// Replaces each "%N%" reference (N of one to three characters) by variable N's text. Positions
// are scanned once, up to the text's length before any replacement, and the scan goes on
// inside each inserted text. A "%" that opens no reference raises 1000, a number outside 0 to
// 255 raises 1002.
void SubstituteVariables(std::string& text, const std::array<std::string, 256>& variables);

// Replaces each "(...)" by the value of its content, up to the text's length before any
// replacement; brackets do not nest. A "(" without ")" raises 1000.
void SubstituteExpressions(std::string& text, EngineState& state);

// The value of an expression: at most one of each arithmetic operator "+ - / * & @" in this
// order (unless `comparisonOnly`), then at most one of each comparison "= ! < > ~", which
// gives "true" or "false". Raises 13 for arithmetic on texts, 11 for division by zero, 6 when
// a result does not fit.
std::string EvaluateExpression(std::string_view text, bool comparisonOnly, EngineState& state);

}  // namespace sylvor
