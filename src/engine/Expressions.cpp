#include "engine/Expressions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

const std::string kSource = "Script Processor";

// Substitution stops a line from growing without end (a variable that refers to itself).
constexpr size_t kMaxLineLength = size_t{1} << 20;

[[noreturn]] void Raise(int32_t number) {
  throw ErrorInfo{number, kSource};
}

double Checked(double result) {
  if (!std::isfinite(result)) Raise(err::kOverflow);
  return result;
}

double Arithmetic(char op, double left, double right, EngineState& state) {
  switch (op) {
    case '+':
      return Checked(left + right);
    case '-':
      return Checked(left - right);
    case '*':
      return Checked(left * right);
    case '/':
      if (right == 0) Raise(err::kDivisionByZero);
      return Checked(left / right);
    case '&': {
      const int64_t a = RoundToInt32(left);
      const int64_t b = RoundToInt32(right);
      if (b == 0) Raise(err::kDivisionByZero);
      return static_cast<double>(a % b);
    }
    default:  // '@': a whole number from left to right
      return Checked(std::floor((right - left + 1) * state.NextRandom()) + left);
  }
}

// One arithmetic operator, applied when it occurs at the second character or later.
void ApplyArithmetic(std::string& s, char op, EngineState& state) {
  const size_t pos = s.find(op);
  if (pos == std::string::npos || pos == 0) return;
  std::string_view left = std::string_view(s).substr(0, pos);
  std::string_view right = std::string_view(s).substr(pos + 1);
  if (op != '@') {
    left = TrimBlanks(left);
    right = TrimBlanks(right);
    if (left.empty()) left = "0";
    if (right.empty()) right = "0";
  }
  const std::optional<double> a = NumericValue(left);
  const std::optional<double> b = NumericValue(right);
  if (!a || !b) Raise(err::kTypeMismatch);
  s = TextOfNumber(Arithmetic(op, *a, *b, state));
}

// "~": a piece of left (pieces half its length, rounded up) occurs in right, letter case ignored.
bool Resembles(std::string_view leftText, std::string_view rightText) {
  const std::string left = FoldCase(leftText);
  const std::string right = FoldCase(rightText);
  // Pieces are counted in characters: where each character of left starts, and its end.
  std::vector<size_t> starts;
  for (size_t i = 0; i < left.size(); ++i) {
    if ((static_cast<unsigned char>(left[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  const size_t count = starts.size();
  starts.push_back(left.size());
  const size_t h = (count + 1) / 2;
  for (size_t start = 0; start < count && start != count - 1; start += h) {
    const size_t end = starts[std::min(start + h, count)];
    const std::string_view piece =
        std::string_view(left).substr(starts[start], end - starts[start]);
    if (right.find(piece) != std::string::npos) return true;
  }
  return false;
}

bool Compare(char op, std::string_view left, std::string_view right) {
  if (op == '~') return Resembles(left, right);
  const std::optional<double> a = NumericValue(left);
  const std::optional<double> b = NumericValue(right);
  int order;
  if (a && b) {
    order = *a < *b ? -1 : (*a > *b ? 1 : 0);
  } else {
    order = left.compare(right);  // by character code
  }
  switch (op) {
    case '=':
      return order == 0;
    case '!':
      return order != 0;
    case '<':
      return order < 0;
    default:
      return order > 0;  // '>'
  }
}

// One comparison operator, applied when it occurs at the second character or later; the
// character just before it belongs to neither side. Afterwards a text that is a lone character
// or starts with the operator (but not both) becomes "false" ("true" after "!").
void ApplyComparison(std::string& s, char op) {
  const size_t pos = s.find(op);
  if (pos != std::string::npos && pos >= 1) {
    const std::string_view view(s);
    const bool result =
        Compare(op, TrimBlanks(view.substr(0, pos - 1)), TrimBlanks(view.substr(pos + 1)));
    s = result ? "true" : "false";
  }
  if ((pos == 0) != (s.size() == 1)) s = op == '!' ? "true" : "false";
}

}  // namespace

void SubstituteVariables(std::string& text, const std::array<std::string, 256>& variables) {
  const size_t bound = text.size();
  for (size_t j = text.find('%'); j != std::string::npos && j < bound; j = text.find('%', j + 1)) {
    size_t width = 0;
    for (size_t w = 1; w <= 3 && width == 0; ++w) {
      if (j + w + 1 < text.size() && text[j + w + 1] == '%') width = w;
    }
    if (width == 0) Raise(err::kSyntax);
    // The range is checked before rounding, so "-.4" is no way to write variable 0.
    const double number = NumberOf(std::string_view(text).substr(j + 1, width));
    if (!(number >= 0 && number <= 255)) Raise(err::kInvalidVariable);
    const int32_t index = RoundToInt32(number);
    const std::string& value = variables[static_cast<size_t>(index)];
    if (text.size() + value.size() > kMaxLineLength) Raise(err::kOutOfMemory);
    text.replace(j, width + 2, value);
  }
}

void SubstituteExpressions(std::string& text, EngineState& state) {
  const size_t bound = text.size();
  for (size_t j = text.find('('); j != std::string::npos && j < bound; j = text.find('(', j + 1)) {
    const size_t close = text.find(')', j);
    if (close == std::string::npos) Raise(err::kSyntax);
    const std::string value =
        EvaluateExpression(std::string_view(text).substr(j + 1, close - j - 1), false, state);
    text.replace(j, close - j + 1, value);
  }
}

std::string EvaluateExpression(std::string_view text, bool comparisonOnly, EngineState& state) {
  std::string s(text);
  if (!comparisonOnly) {
    for (const char op : {'+', '-', '/', '*', '&', '@'}) ApplyArithmetic(s, op, state);
  }
  for (const char op : {'=', '!', '<', '>', '~'}) ApplyComparison(s, op);
  return std::string(TrimBlanks(s));
}

}  // namespace sylvor
