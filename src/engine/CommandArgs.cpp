/*
 * Reads command arguments using NumberOf, and raises each command's own error code with its source
 * text. WholeNumberIn is shared by VariableNumber and SectionNumber, which differ only in their
 * range and error.
 */
#include "engine/CommandArgs.h"

#include <string>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "base/TextUtil.h"

namespace sylvor::args {

namespace {

// The number of a text rounded to a whole number within [low, high], else `error`.
int32_t WholeNumberIn(std::string_view text, int32_t low, int32_t high, int32_t error,
                      std::string_view source) {
  double number;
  try {
    number = NumberOf(text);
  } catch (const ErrorInfo&) {
    throw ErrorInfo{error, std::string(source)};
  }
  // Checking first against the range widened by a half keeps RoundToInt32 from raising its own
  // overflow for values such as 1e12.
  if (!(number >= low - 0.5 && number <= high + 0.5)) throw ErrorInfo{error, std::string(source)};
  const int32_t whole = RoundToInt32(number);
  // Rounding halves to even can still leave the range. For VariableNumber, 255.5 passes the check
  // above but rounds to 256 and fails here, while -0.5 rounds to 0 and is accepted.
  if (whole < low || whole > high) throw ErrorInfo{error, std::string(source)};
  return whole;
}

}  // namespace

void RequireNone(const CommandCall& line) {
  if (!TrimBlanks(line.argument).empty()) throw ErrorInfo{err::kSyntax, std::string(line.source)};
}

std::string_view After(std::string_view text, size_t count) {
  return count < text.size() ? text.substr(count) : std::string_view();
}

std::string_view Between(std::string_view text, size_t from, size_t to, std::string_view source) {
  // A `from` past the end is refused as well, since substr would otherwise throw
  // std::out_of_range.
  if (to < from || from > text.size()) throw ErrorInfo{err::kInvalidArgument, std::string(source)};
  return text.substr(from, to - from);
}

size_t FindOrEnd(std::string_view text, char c) {
  const size_t pos = text.find(c);
  return pos == std::string_view::npos ? text.size() : pos;
}

int32_t VariableNumber(std::string_view text, std::string_view source) {
  return WholeNumberIn(text, 0, 255, err::kInvalidVariable, source);
}

int32_t SectionNumber(std::string_view text, std::string_view source) {
  return WholeNumberIn(text, 1, 6, err::kInvalidSection, source);
}

}  // namespace sylvor::args
