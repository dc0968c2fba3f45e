/*
 * Checks the expression evaluator and the two substitution passes using parameterized cases and
 * tables of failures. EvaluateExpression takes a text, a flag that limits it to comparisons, and
 * an EngineState, and returns its result as a string. Failures are thrown as ErrorInfo, and the
 * tests compare its number with the err constants. SubstituteVariables replaces %n% references
 * from state.variables in place; SubstituteExpressions then replaces bracketed expressions. The
 * tests always call the two in that order, so a variable's text may itself bring in an expression.
 */
#include <gtest/gtest.h>

#include "base/ErrorInfo.h"
#include "engine/Expressions.h"

namespace sylvor {
namespace {

// One row: the input text, whether only comparisons are evaluated, and the exact result string
// expected. With comparisonOnly set, "3 * 4 = 12" compares the text "3 * 4" with "12" and gives
// "false".
struct ExpressionCase {
  const char* text;
  bool comparisonOnly;
  const char* value;
};

class EvaluateExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

// Every row starts from a default EngineState, so no variable is set.
TEST_P(EvaluateExpressionTest, Value) {
  EngineState state;
  const ExpressionCase& c = GetParam();
  EXPECT_EQ(EvaluateExpression(c.text, c.comparisonOnly, state), c.value);
}

// The rows fix results that depend on blanks: "2 = 2" compares and gives "true" but "2=2" gives
// "false", while "2+3" still adds to 5. A lone "5" gives "false" but "12" stays "12". "7 & 3"
// gives 1 and "-7 & 3" gives -1, so the sign follows the left side, as C's remainder does.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateExpressionTest,
    ::testing::Values(
        ExpressionCase{"2 = 2", false, "true"}, ExpressionCase{"2=2", false, "false"},
        ExpressionCase{"2.0 = 2", false, "true"}, ExpressionCase{"abc = ABC", false, "false"},
        ExpressionCase{"3 ! 4", false, "true"}, ExpressionCase{"10 < 9", false, "false"},
        ExpressionCase{"10 > 9", false, "true"}, ExpressionCase{"b < a", false, "false"},
        ExpressionCase{"apple < banana", false, "true"},
        ExpressionCase{"abc ~ xxbcx", false, "false"},
        ExpressionCase{"moon ~ full MOON", false, "true"},
        ExpressionCase{"a ~ a", false, "false"},  // a one-letter left has no piece
        ExpressionCase{"5", false, "false"}, ExpressionCase{"12", false, "12"},
        // "=" both starts with the operator and is one character, so only "!" changes it.
        ExpressionCase{"=", false, "true"}, ExpressionCase{"!", false, "false"},
        ExpressionCase{"=x", false, "false"}, ExpressionCase{"Blessed be", false, "Blessed be"},
        ExpressionCase{"3 + 4", false, "7"}, ExpressionCase{"2+3", false, "5"},
        ExpressionCase{"10 / 4", false, "2.5"}, ExpressionCase{"7 & 3", false, "1"},
        ExpressionCase{"-7 & 3", false, "-1"}, ExpressionCase{"6 * 7", false, "42"},
        ExpressionCase{"-5 + 3", false, "-2"}, ExpressionCase{"5 - -3", false, "8"},
        ExpressionCase{" + 4", false, "4"}, ExpressionCase{"7 @ 7", false, "7"},
        ExpressionCase{"3 * 4 = 12", true, "false"},
        // Comparisons only: the arithmetic signs are text.
        ExpressionCase{"a-b = a-b", true, "true"}, ExpressionCase{"1+1 = 2", true, "false"}));

// Each text must throw the paired error number; ADD_FAILURE marks a text that returns instead.
// "1e308 * 10" would be 1e309, past the largest double (about 1.8e308), so it overflows.
TEST(EvaluateExpression, Failures) {
  const std::pair<const char*, int32_t> cases[] = {
      {"a - b", err::kTypeMismatch},
      {"Blessed-be", err::kTypeMismatch},
      {"1 / 0", err::kDivisionByZero},
      {"5 & 0", err::kDivisionByZero},
      {"0 / 0", err::kDivisionByZero},
      {"1e308 * 10", err::kOverflow},
      {"1e999 + 1", err::kTypeMismatch},
      {"3e9 & 2", err::kOverflow},
      {"1 @ ", err::kTypeMismatch},
      // One operation per expression: "+" comes first and finds a text on one side.
      {"2 * 3 + 1", err::kTypeMismatch},
      {"1 + 2 + 3", err::kTypeMismatch},
      {"3 * 4 = 12", err::kTypeMismatch},
  };
  EngineState state;
  for (const auto& [text, number] : cases) {
    try {
      EvaluateExpression(text, false, state);
      ADD_FAILURE() << text;
    } catch (const ErrorInfo& e) {
      EXPECT_EQ(e.number, number) << text;
    }
  }
}

// Each of 200 draws of "1 @ 6" must lie in 1..6, and every face must turn up. The chance that some
// face never appears is about 6 × (5/6)^200 ≈ 9e-16. seen is indexed by the value itself, so slot
// 0 stays unused.
TEST(EvaluateExpression, RandomNumbersStayWithinTheirBounds) {
  EngineState state;
  bool seen[7] = {};
  for (int i = 0; i < 200; ++i) {
    // std::stoi throws if the result is not a number, which fails the test.
    const int value = std::stoi(EvaluateExpression("1 @ 6", false, state));
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    seen[value] = true;
  }
  for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << v;
}

// Input line and the line expected after both passes.
struct SubstitutionCase {
  const char* text;
  const char* result;
};

class SubstitutionTest : public ::testing::TestWithParam<SubstitutionCase> {};

// Variable 255 is the highest usable index (%256% fails below), 20 holds a reference to 1, and 30
// holds a bracketed expression. "%07%" reaches variable 7, so leading zeros are read. An unset %2%
// and a non-numeric %x% both become empty.
TEST_P(SubstitutionTest, VariablesThenExpressions) {
  EngineState state;
  state.variables[1] = "Yes";
  state.variables[7] = "seven";
  state.variables[255] = "last";
  state.variables[20] = "x%1%";
  state.variables[30] = "(2 * 5)";
  std::string text = GetParam().text;
  SubstituteVariables(text, state.variables);
  SubstituteExpressions(text, state);
  EXPECT_EQ(text, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubstitutionTest,
    ::testing::Values(SubstitutionCase{"<if> %1% = yes", "<if> Yes = yes"},
                      SubstitutionCase{"[%2%]", "[]"}, SubstitutionCase{"%255%", "last"},
                      SubstitutionCase{"%07%", "seven"}, SubstitutionCase{"%x%", ""},
                      // A reference inside a variable's text is replaced too.
                      SubstitutionCase{"[%20%]", "[xYes]"},
                      // Expressions are evaluated after the variables are in.
                      SubstitutionCase{"%30%!", "10!"},
                      SubstitutionCase{"a (3 + 4) b (10 / 4)", "a 7 b 2.5"},
                      SubstitutionCase{"(12) and (5)", "12 and false"},
                      // Brackets do not nest: the inner "(" is part of the content.
                      SubstitutionCase{"((1)", "(1"},
                      SubstitutionCase{"no brackets) here", "no brackets) here"}));

// "<chant> %1% and %2%" is 19 characters, and %2% starts at index 16. With "long text" in place of
// %1% the line grows by 6, so %2% moves to index 22, past 19, and is left as it is. With "a" it
// moves back to 14, inside the limit, and is replaced.
TEST(Substitution, TheScanEndsAtTheLengthBeforeReplacement) {
  EngineState state;
  state.variables[1] = "long text";
  state.variables[2] = "two";
  std::string text = "<chant> %1% and %2%";
  SubstituteVariables(text, state.variables);
  EXPECT_EQ(text, "<chant> long text and %2%");
  state.variables[1] = "a";
  text = "<chant> %1% and %2%";
  SubstituteVariables(text, state.variables);
  EXPECT_EQ(text, "<chant> a and two");
}

// Variable 1 holds three references to itself. The 21-character text holds seven. The result must
// stay within 21 × 10 = 210 characters, so the replacement cannot grow without end.
TEST(Substitution, ASelfReferringVariableEnds) {
  EngineState state;
  state.variables[1] = "%1%%1%%1%x";
  std::string text = "%1%%1%%1%%1%%1%%1%%1%";
  EXPECT_NO_THROW(SubstituteVariables(text, state.variables));
  EXPECT_LE(text.size(), 21 * state.variables[1].size());
}

// A "%" without a closing one is a syntax error, and indices 256 and -1 are invalid variables. An
// unclosed "(" is a syntax error from the expression pass, and "(a - b)" fails inside the
// evaluator as a type mismatch.
TEST(Substitution, Failures) {
  const std::pair<const char*, int32_t> cases[] = {
      {"Save 50% now", err::kSyntax},  {"%", err::kSyntax},
      {"ends with %1", err::kSyntax},  {"%256%", err::kInvalidVariable},
      {"%-1%", err::kInvalidVariable}, {"%1000%", err::kSyntax},  // no closing "%" within reach
      {"(1 + 2", err::kSyntax},        {"(a - b)", err::kTypeMismatch},
  };
  for (const auto& [text, number] : cases) {
    // A fresh state per case. Both passes run, so an error from either one counts.
    EngineState state;
    std::string line = text;
    try {
      SubstituteVariables(line, state.variables);
      SubstituteExpressions(line, state);
      ADD_FAILURE() << text;
    } catch (const ErrorInfo& e) {
      EXPECT_EQ(e.number, number) << text;
    }
  }
}

}  // namespace
}  // namespace sylvor
