// The manual as shipped: every page is reached from the first page, and every link leads to a
// page that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/FileIo.h"

namespace sylvor {
namespace {

const std::filesystem::path kManual =
    std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data" / "manual";

// The pages a page links to.
std::vector<std::string> Links(const std::string& page) {
  const std::string html = ReadFileBytes(kManual / page).value_or("");
  static const std::regex kHref(R"re(href="([^"#]+)")re");
  std::vector<std::string> links;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kHref);
       it != std::sregex_iterator(); ++it) {
    links.push_back((*it)[1].str());
  }
  return links;
}

TEST(Manual, EveryPageIsReachedAndEveryLinkLeadsToAPage) {
  std::set<std::string> reached;
  std::vector<std::string> pending = {"index.html"};
  while (!pending.empty()) {
    const std::string page = pending.back();
    pending.pop_back();
    if (!reached.insert(page).second) continue;
    ASSERT_TRUE(std::filesystem::exists(kManual / page)) << page << " is linked but missing";
    for (const std::string& link : Links(page)) pending.push_back(link);
  }
  for (const auto& entry : std::filesystem::directory_iterator(kManual)) {
    EXPECT_TRUE(reached.contains(entry.path().filename().string()))
        << entry.path().filename() << " is not reached from index.html";
  }
}

}  // namespace
}  // namespace sylvor
