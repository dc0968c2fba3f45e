#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "base/ErrorInfo.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// What NumberOf passes over before a number.
bool IsLeadingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void RaiseOverflow() {
  throw ErrorInfo{err::kOverflow, "Script Processor"};
}

// The number at the start of a text: its length (sign, digits with one ".", exponent when
// digits follow it), 0 when there is none, and its value when it is a whole number of up to 15
// digits, which a double holds exactly (most numbers in scripts are such).
struct Scanned {
  size_t length = 0;
  bool whole = false;
  double value = 0;
};

Scanned ScanNumber(std::string_view text) {
  Scanned scanned;
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t first = i;
  uint64_t whole = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');  // used up to 15 digits only
  }
  bool digits = i > first;
  scanned.whole = digits && i - first <= 15;
  if (i < text.size() && text[i] == '.') {
    scanned.whole = false;
    for (++i; i < text.size() && IsDigit(text[i]); ++i) digits = true;
  }
  if (!digits) return scanned;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && IsDigit(text[e])) {
      while (e < text.size() && IsDigit(text[e])) ++e;
      i = e;
      scanned.whole = false;
    }
  }
  scanned.length = i;
  if (scanned.whole) {
    scanned.value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }
  return scanned;
}

// The value of a scanned number; infinite when it does not fit a double.
double ParseScanned(std::string_view number) {
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small: the exponent's sign tells which.
    const size_t e = number.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

// The value of the number a scan found.
double ValueOf(std::string_view text, const Scanned& scanned) {
  return scanned.whole ? scanned.value : ParseScanned(text.substr(0, scanned.length));
}

}  // namespace

std::optional<double> NumericValue(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  const Scanned scanned = ScanNumber(text);
  if (scanned.length != text.size()) return std::nullopt;
  const double value = ValueOf(text, scanned);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsNumeric(std::string_view text) {
  return NumericValue(text).has_value();
}

double NumberOf(std::string_view text) {
  // Not find_first_not_of: it looks each character up in the set with memchr.
  size_t start = 0;
  while (start < text.size() && IsLeadingBlank(text[start])) ++start;
  if (start == text.size()) return 0;
  text.remove_prefix(start);
  const Scanned scanned = ScanNumber(text);
  if (scanned.length == 0) return 0;
  const double value = ValueOf(text, scanned);
  if (!std::isfinite(value)) RaiseOverflow();
  return value;
}

std::string TrimmedTextOfNumber(double value) {
  if (value == 0) return "0";  // also -0
  char buffer[32];
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value));
    return std::string(buffer, end);
  }
  const int length = std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return std::string(buffer, static_cast<size_t>(length));
}

std::string TextOfNumber(double value) {
  std::string text = TrimmedTextOfNumber(value);
  if (text.front() != '-') text.insert(text.begin(), ' ');
  return text;
}

std::string TextOfSingle(double value) {
  if (std::fabs(value) > std::numeric_limits<float>::max()) RaiseOverflow();
  const float single = static_cast<float>(value);
  if (single == 0) return " 0";
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(single));
  std::string text(buffer, static_cast<size_t>(length));
  if (single > 0) text.insert(text.begin(), ' ');
  return text;
}

int32_t RoundToInt32(double value) {
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  if (!(rounded >= std::numeric_limits<int32_t>::min() &&
        rounded <= std::numeric_limits<int32_t>::max())) {
    RaiseOverflow();
  }
  return static_cast<int32_t>(rounded);
}

int16_t RoundToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max())) {
    RaiseOverflow();
  }
  return static_cast<int16_t>(rounded);
}

}  // namespace sylvor
