/*
 * Checks two things. ErrorReporter runs its before-report hook and then shows a single message box
 * whose text joins the caller's message to the error's source, number and description.
 * ErrorMessageText gives script error numbers their own texts, while other numbers get standard
 * texts.
 */
#include <gtest/gtest.h>

#include "platform/ErrorReporter.h"
#include "platform/virtual/VirtualPlatform.h"

namespace sylvor {
namespace {

TEST(ReportError, ShowsTheComposedMessageWithTheBoxStyleAndClosesTheCoverFirst) {
  VirtualPlatform platform;
  ErrorReporter reporter(platform.dialogs);
  bool coverClosed = false;
  reporter.SetBeforeReport([&] {
    coverClosed = true;
    platform.recorder.Record({"cover closed"});
  });

  reporter.ReportError({1006, "Script Processor - Pause"}, "Something failed.", box::kExclamation);

  EXPECT_TRUE(coverClosed);
  // There are two recorded lines: the hook's own line comes first and the message box second,
  // which proves the hook ran before the dialog was shown.
  ASSERT_EQ(platform.recorder.Lines().size(), 2u);
  EXPECT_EQ(platform.recorder.Lines()[1],
            "0\tmessage\t48\tSomething failed.\\r\\n\\r\\nError source: Script Processor - "
            "Pause\\r\\nError number: 1006\\r\\nDescription: Invalid value\\r\\n");
}

TEST(ErrorMessageText, ScriptErrorsHaveTheirOwnTextsOthersTheStandardOnes) {
  const std::pair<int32_t, const char*> cases[] = {
      {1000, "Syntax error"},
      {1004, "Nested IF statements are not supported yet"},
      {1014, "Recursion Limit Reached"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {53, "File not found"},
      {999, "Application-defined or object-defined error"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ErrorMessageText(number), text) << number;
}

}  // namespace
}  // namespace sylvor
