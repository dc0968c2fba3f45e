// The manual as shipped: every page is reached from the first page, every link leads to a page
// that exists, and every script it shows as an example passes the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "support/Cli.h"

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

// The text of each <pre> block of a page, with its entities undone.
std::vector<std::string> Examples(const std::string& page) {
  const std::string html = ReadFileBytes(kManual / page).value_or("");
  static const std::regex kPre(R"re(<pre>\n?([\s\S]*?)</pre>)re");
  std::vector<std::string> examples;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kPre); it != std::sregex_iterator();
       ++it) {
    std::string text = (*it)[1].str();
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
      for (size_t at; (at = text.find(entity)) != std::string::npos;) {
        text.replace(at, std::string_view(entity).size(), character);
      }
    }
    examples.push_back(text);
  }
  return examples;
}

TEST(Manual, EveryExampleScriptPassesTheChecker) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "examples";
  std::filesystem::create_directories(folder);
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kManual)) {
    for (const std::string& example : Examples(entry.path().filename().string())) {
      // Only script examples: the other blocks show files such as vars.ini.
      if (example.empty() || (example.front() != '<' && example.front() != '#')) continue;
      const std::filesystem::path script =
          folder / ("example" + std::to_string(++scripts) + ".txt");
      std::ofstream(script) << example;
      const test::CliOutput result =
          test::RunCli({"check", "--home", (kManual / "..").string(), script.string()});
      EXPECT_EQ(result.output, "") << entry.path().filename() << ":\n" << example;
    }
  }
  EXPECT_GE(scripts, 2);
}

}  // namespace
}  // namespace sylvor
