// The fuzz targets that read scripts are given the script language's words; the dictionary
// must keep up with the commands.
#include <gtest/gtest.h>

#include <string>

#include "engine/CommandTable.h"
#include "platform/FileIo.h"

namespace sylvor {
namespace {

TEST(FuzzDictionary, NamesEveryCommand) {
  const std::optional<std::string> dictionary =
      ReadFileBytes(std::string(SYLVOR_TEST_SOURCE_DIR) + "/../fuzz/script.dict");
  ASSERT_TRUE(dictionary);
  for (const CommandEntry& command : CommandTable()) {
    EXPECT_NE(dictionary->find("\n\"" + std::string(command.name) + "\"\n"), std::string::npos)
        << command.name;
  }
}

}  // namespace
}  // namespace sylvor
