/*
 * Checks FormatValue, which formats a value given as text by a pattern. Number patterns use digit
 * placeholders, grouping and escaped characters. Named formats match in any letter case. Date and
 * time patterns take dates written as text or as day serial numbers. A value that cannot be read
 * for the pattern comes back unchanged, as "abc" and the 13th month show.
 */
#include <gtest/gtest.h>

#include "engine/ValueFormat.h"

namespace sylvor {
namespace {

struct FormatCase {
  const char* value;
  const char* pattern;
  const char* text;
};

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, Text) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.value, c.pattern), c.text);
}

// Halves round away from zero at the shown digits: 2.5 gives 3, and 2.675 gives 2.68 even though
// its nearest double lies just below. -0.001 at two places loses its sign. "#" drops a leading
// zero (".5") and "0" pads ("05.0"). An empty pattern or "General Number" gives the number with
// its blanks trimmed.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatValueTest,
    ::testing::Values(
        FormatCase{"1234.567", "#,##0.00", "1,234.57"}, FormatCase{"0.5", "#.##", ".5"},
        FormatCase{"5", "0.##", "5"}, FormatCase{"5", "00.0", "05.0"},
        FormatCase{"-0.001", "0.00", "0.00"}, FormatCase{"2.5", "0", "3"},
        FormatCase{"2.675", "0.00", "2.68"}, FormatCase{"9.999", "0.00", "10.00"},
        FormatCase{"1e20", "#,##0", "100,000,000,000,000,000,000"}, FormatCase{"7", "\\#0", "#7"},
        FormatCase{"12", "", "12"}, FormatCase{"  42 ", "General Number", "42"},
        FormatCase{"abc", "Standard", "abc"}, FormatCase{"0.125", "PERCENT", "12.50%"}));

// "ww" counts weeks that begin on Sunday, so 7 January 2023 is week 1 and 8 January is week 2. "y"
// is the day of the year: 365 for 31 December 2023. With AM/PM or a/p in the pattern, "h" uses 12
// hours, so 00:05 shows as 12. The fraction .75 of a day is 18:00.
INSTANTIATE_TEST_SUITE_P(
    Dates, FormatValueTest,
    ::testing::Values(FormatCase{"2024-02-29T00:05:09", "d/m/yy h:n:s AM/PM", "29/2/24 12:5:9 AM"},
                      FormatCase{"2024-02-29", "ddd mmm", "Thu Feb"},
                      FormatCase{"2023-01-01", "ww w", "1 1"},  // 1 January a Sunday
                      FormatCase{"2023-01-07", "ww", "1"}, FormatCase{"2023-01-08", "ww", "2"},
                      FormatCase{"2023-12-31", "y", "365"}, FormatCase{"12:00", "h a/p", "12 p"},
                      FormatCase{"2024-13-01", "yyyy", "2024-13-01"},   // no such month
                      FormatCase{"45351", "yyyy-mm-dd", "2024-02-29"},  // days since 30 Dec 1899
                      FormatCase{"45351.75", "hh:nn", "18:00"},
                      FormatCase{"2024-02-29 18:30", "Short Time", "18:30"},
                      FormatCase{"2024-02-29", "Long Date", "Thursday, February 29, 2024"}));

}  // namespace
}  // namespace sylvor
