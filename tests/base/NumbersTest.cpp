/*
 * Pins the behaviour of the numeric text helpers. IsNumeric checks a whole string, NumberOf reads
 * only a leading number, and TextOfNumber and TextOfSingle format with a leading space for
 * non-negative values and an E exponent. The RoundToInt functions round halves to even and throw
 * ErrorInfo on overflow.
 */
#include <gtest/gtest.h>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"

namespace sylvor {
namespace {

TEST(Numbers, NumericTest) {
  // Spaces around the number are accepted but a tab is not; hex and overflowing exponents are
  // rejected.
  const std::pair<const char*, bool> cases[] = {
      {"5", true},      {"  -2.5  ", true}, {"+3", true},     {".5", true},     {"5.", true},
      {"1e5", true},    {"1E-3", true},     {"", false},      {"  ", false},    {".", false},
      {"-", false},     {"1e", false},      {"1.2.3", false}, {"12abc", false}, {"0x10", false},
      {"1e999", false}, {"1 2", false},     {"\t5", false},
  };
  for (const auto& [text, numeric] : cases) EXPECT_EQ(IsNumeric(text), numeric) << text;
}

TEST(Numbers, NumberOfATextReadsTheLeadingNumber) {
  // Reading stops at the first character that cannot extend the number; no number gives 0 and
  // underflow gives 0.
  const std::pair<const char*, double> cases[] = {
      {"42", 42}, {"  7 apples", 7}, {"-3.5x", -3.5}, {"abc", 0}, {"", 0},       {"1.2.3", 1.2},
      {"+8", 8},  {"1E+20", 1e20},   {"2e", 2},       {"5-", 5},  {"1e-999", 0}, {"- 5", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(NumberOf(text), value) << text;
  EXPECT_THROW(NumberOf("1e999"), ErrorInfo);
}

TEST(Numbers, TextOfANumber) {
  // Up to 15 significant digits: 0.1+0.2 prints as 0.3, and 1e15 switches to exponent form while a
  // 15-digit integer stays plain.
  const std::pair<double, const char*> cases[] = {
      {5, " 5"},
      {-5, "-5"},
      {2.5, " 2.5"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.1 + 0.2, " 0.3"},
      {1e15, " 1E+15"},
      {123456789012345, " 123456789012345"},
      {0.0001, " 0.0001"},
      {0.00001, " 1E-05"},
      {-1.5e-20, "-1.5E-20"},
      {1.0 / 3, " 0.333333333333333"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TextOfNumber(value), text) << value;
  EXPECT_EQ(TrimmedTextOfNumber(42), "42");
  EXPECT_EQ(NumberOf(TextOfNumber(-1.5e-20)), -1.5e-20);  // the exponent form reads back
}

TEST(Numbers, RoundingHalvesToEvenAndOverflows) {
  // Halves go to the even neighbour, including -2.5 to -2.
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  EXPECT_THROW(RoundToInt32(2147483648.0), ErrorInfo);
  EXPECT_THROW(RoundToInt16(32768), ErrorInfo);
  EXPECT_EQ(RoundToInt16(-32768), -32768);
}

TEST(Numbers, SinglePrecisionText) {
  // Single precision keeps 7 digits; 1e300 is beyond the single range, so it throws.
  EXPECT_EQ(TextOfSingle(2.5), " 2.5");
  EXPECT_EQ(TextOfSingle(1.0 / 3), " 0.3333333");
  EXPECT_EQ(TextOfSingle(0), " 0");
  EXPECT_THROW(TextOfSingle(1e300), ErrorInfo);
}

}  // namespace
}  // namespace sylvor
