// The rituals as shipped: every script passes the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CliProcess.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

TEST(ShippedScripts, EveryScriptPassesTheChecker) {
  std::string files;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "spells")) {
    files += " '" + entry.path().string() + "'";
    ++count;
  }
  ASSERT_GT(count, 0);
  const test::CliResult result = test::RunCli("check --home '" + kData.string() + "'" + files);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace sylvor
