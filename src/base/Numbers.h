#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number conversions of the script language, used alike by every command.
namespace sylvor {

// True when the text, apart from blanks around it, is a decimal number: an optional sign,
// digits with an optional "." part, an optional exponent. A value too large for a double
// (1e999) is not numeric.
bool IsNumeric(std::string_view text);
// The value of a numeric text; nothing when the text is not numeric.
std::optional<double> NumericValue(std::string_view text);

// The longest number at the start of the text after leading blanks (sign, digits with one
// ".", and an exponent when digits follow its "e"); 0 when the text starts with anything else.
// The exponent is read so that the exponent form of TextOfNumber reads back as the same value.
// Raises 6 (overflow) when the number does not fit a double.
double NumberOf(std::string_view text);

// The shortest decimal text of at most 15 significant digits ("1E+15" and "1E-05" beyond),
// with a blank in front when the value is not negative.
std::string TextOfNumber(double value);
// The same without the leading blank.
std::string TrimmedTextOfNumber(double value);
// The text of a single-precision value (at most 7 significant digits), with the leading blank;
// raises 6 (overflow) when the value does not fit a single.
std::string TextOfSingle(double value);

// Rounded to a whole number, halves to even; raises 6 (overflow) when out of range.
int32_t RoundToInt32(double value);
int16_t RoundToInt16(double value);

}  // namespace sylvor
