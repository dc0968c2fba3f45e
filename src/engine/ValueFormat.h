#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// A value formatted with a pattern of `<format>`. A number takes a number pattern (digit
// placeholders "0" and "#", ".", ",", "%", up to three sections for positive;negative;zero);
// a date or time text ("2024-01-05", "2024-01-05 14:30:15", "14:30") or a number used as a
// date with a date pattern takes a date pattern ("d dd ddd dddd m mm mmm mmmm yy yyyy h hh n
// nn s ss AM/PM w ww q"). Text in double quotes or after "\" is literal. The named formats are
// "General Number", "Fixed", "Standard", "Percent", "Short Date", "Long Date", "Short Time" and
// "Long Time". Any other value is returned unchanged.
std::string FormatValue(std::string_view value, std::string_view pattern);

}  // namespace sylvor
