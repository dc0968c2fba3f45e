/*
 * Checks that the flash notice appears only once per program folder: the first call records it in
 * notes/sy.ini, and a later program given that file shows nothing.
 */
#include <gtest/gtest.h>

#include "base/TextUtil.h"
#include "shell/FlashNotice.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

TEST(FlashNotice, ShownBeforeTheFirstSessionEverAndNeverAgain) {
  test::TestProgram t;
  ShowFlashNoticeOnce(t.program.store, t.program.dialogs);
  ShowFlashNoticeOnce(t.program.store, t.program.dialogs);
  ASSERT_EQ(t.Events().size(), 1u);
  // The notice comes as a message event with 64 and its text escaped.
  EXPECT_EQ(t.Events()[0], "message\t64\t" + EscapeField(kFlashNotice));
  EXPECT_NE(std::string(kFlashNotice).find("\"Reduce flashing\""), std::string::npos);

  // Remembered in sy.ini: a program started later does not show it either.
  test::TestProgram later;
  later.folder.Write("notes/sy.ini", t.folder.Read("notes/sy.ini"));
  ShowFlashNoticeOnce(later.program.store, later.program.dialogs);
  EXPECT_TRUE(later.Events().empty());
}

}  // namespace
}  // namespace sylvor
