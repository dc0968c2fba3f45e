// The rituals as shipped: every script passes the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Cli.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

TEST(ShippedScripts, EveryScriptPassesTheChecker) {
  std::vector<std::string> args = {"check", "--home", kData.string()};
  for (const auto& entry : std::filesystem::directory_iterator(kData / "spells")) {
    args.push_back(entry.path().string());
  }
  ASSERT_GT(args.size(), 3u);
  const test::CliOutput result = test::RunCli(args);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace sylvor
