// The list the editors' "Check" button shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "rituals/qt/CheckResults.h"

namespace sylvor {
namespace {

// Each finding is a row number with an error code and its source. Findings are listed one per line
// in the order given, keeping their row numbers (2 and 5) as given.
TEST(CheckResults, ListsEachFailingRowWithItsError) {
  const CheckResults dialog(
      {{2, {1006, "Script Processor - Pause"}}, {5, {1000, "Script Processor"}}});
  const auto* list = dialog.findChild<QPlainTextEdit*>("findings");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->toPlainText().toStdString(),
            "Row 2: error 1006: Invalid value (Script Processor - Pause)\n"
            "Row 5: error 1000: Syntax error (Script Processor)");
  EXPECT_EQ(dialog.findChild<QLabel*>("summary")->text().toStdString(), "These rows would fail:");
}

TEST(CheckResults, SaysSoWhenNoRowFails) {
  // With no findings, the dialog has no findings list at all, only the summary label.
  const CheckResults dialog({});
  EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("findings"), nullptr);
  EXPECT_EQ(dialog.findChild<QLabel*>("summary")->text().toStdString(), "No row would fail.");
}

}  // namespace
}  // namespace sylvor
