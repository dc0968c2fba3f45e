// The rituals as shipped: every file the catalogue names is there, every ritual of the category
// pages says what it needs, every script passes the checker, and the scripts treat their user
// well: each category ritual opens in its own words, no fixed pause hurries a task that takes
// as long as it takes, and every flame a ritual asks for is put out safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rituals/Catalogue.h"
#include "support/Cli.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

TEST(ShippedScripts, EveryFileTheCatalogueNamesIsShipped) {
  EXPECT_TRUE(std::filesystem::is_regular_file(kData / "audio" / kRitualAudio));
  for (const RitualPageSpec& page : RitualPages()) {
    for (const std::filesystem::path& file :
         {kData / "spells" / page.script, kData / "videos" / page.video,
          kData / "subliminals" / page.subliminals}) {
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << page.page << ": " << file;
    }
  }
}

// The scripts of the rituals on the Health, Relationships, Prosperity and Miscellaneous pages.
std::vector<std::string> CategoryScripts() {
  std::vector<std::string> scripts;
  for (CategoryPageId id : kCategoryPageIds) {
    if (id == CategoryPageId::kCeremonies) continue;
    for (const auto& row : CategorySpec(id).rows) {
      for (const CatalogueButton& button : row) {
        const RitualPageSpec* page = FindRitualPage(button.page);
        if (page != nullptr) scripts.push_back(page->script);
      }
    }
  }
  return scripts;
}

std::vector<std::filesystem::path> AllScripts() {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "spells")) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

TEST(ShippedScripts, EveryCategoryRitualSaysWhatItNeeds) {
  for (CategoryPageId id : kCategoryPageIds) {
    if (id == CategoryPageId::kCeremonies) continue;
    for (const auto& row : CategorySpec(id).rows) {
      for (const CatalogueButton& button : row) {
        const RitualPageSpec* page = FindRitualPage(button.page);
        ASSERT_NE(page, nullptr) << button.page;
        EXPECT_FALSE(page->inventory.empty()) << button.page;
      }
    }
  }
}

TEST(ShippedScripts, EveryScriptPassesTheChecker) {
  std::vector<std::string> args = {"check", "--home", kData.string()};
  for (const std::filesystem::path& script : AllScripts()) args.push_back(script.string());
  ASSERT_GT(args.size(), 3u);
  const test::CliOutput result = test::RunCli(args);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
}

// The first three pieces of text a script shows, as the user sees them. Without keys a run
// stops at the first wait for Space, which every ritual reaches after its greeting.
std::vector<std::string> OpeningPieces(const std::string& script) {
  const test::CliOutput result =
      test::RunCli({"run", "--home", kData.string(), "--set", "UserName=Morgana",
                    (kData / "spells" / script).string()});
  std::vector<std::string> pieces;
  for (const std::string& event : test::EventsOfKinds(result.output, {"show"})) {
    pieces.push_back(event.substr(event.rfind('\t') + 1));
    if (pieces.size() == 3) break;
  }
  return pieces;
}

TEST(ShippedScripts, EachCategoryRitualOpensInItsOwnWords) {
  std::map<std::vector<std::string>, std::string> openings;
  for (const std::string& script : CategoryScripts()) {
    const std::vector<std::string> pieces = OpeningPieces(script);
    EXPECT_EQ(pieces.size(), 3u) << script << " shows fewer than three pieces before it waits";
    const auto [known, added] = openings.emplace(pieces, script);
    EXPECT_TRUE(added) << script << " opens with the same three pieces as " << known->second << ": "
                       << pieces.front() << " / " << pieces.back();
  }
  EXPECT_GT(openings.size(), 60u);
}

// A script's lines with their numbers.
std::vector<std::pair<int, std::string>> Lines(const std::filesystem::path& script) {
  std::ifstream in(script);
  std::vector<std::pair<int, std::string>> lines;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.emplace_back(number, line);
  }
  return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The text of a <chant> line, or nothing.
std::optional<std::string> ChantText(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || !StartsWith(std::string_view(line).substr(start), "<chant>")) {
    return std::nullopt;
  }
  const size_t text = line.find_first_not_of(" \t", start + 7);
  return text == std::string::npos ? std::string() : line.substr(text);
}

// Requests the user needs open-ended time for: writing, walking the rooms, burying, planting,
// lighting and settling candles, cleansing each instrument, eating and drinking. Each matches
// at the start of a sentence or clause, where the script tells the user what to do; verbs
// that are also nouns or prayers ("Light of the sky", "Carry my wish") need their object.
constexpr std::string_view kOpenEndedTasks[] = {
    "write",     "walk",        "bury",        "plant",       "dig",          "sweep",
    "wipe",      "sprinkle",    "thread",      "string",      "sew",          "stitch",
    "braid",     "tear",        "scatter",     "set out",     "lie down",     "go out",
    "go to",     "go and",      "go round",    "go from",     "light the",    "light your",
    "light a",   "light it",    "light each",  "light them",  "carry the",    "carry your",
    "carry it",  "fill the",    "fill your",   "wrap the",    "wrap it",      "tie the",
    "tie a",     "tie it",      "pour the",    "pour a",      "pour it",      "cut the",
    "cut it",    "eat the",     "eat a",       "eat one",     "drink the",    "drink from",
    "wash your", "wash the",    "wash it",     "cleanse the", "cleanse your", "cleanse each",
    "water the", "prepare the", "prepare your"};

// The task a shown text asks for, if any: its clauses are the pieces the display shows, each
// read without a leading "and", "then" or "now".
std::optional<std::string_view> OpenEndedTask(const std::string& text) {
  static const std::regex kClause(R"((?:^|, |\. |\.\.\. |: )(?:and |then |now )*([^,.:]+))",
                                  std::regex::icase);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kClause);
       it != std::sregex_iterator(); ++it) {
    const std::string clause = (*it)[1].str();
    for (std::string_view task : kOpenEndedTasks) {
      if (!StartsWith(clause, task)) continue;
      // "carry the" must not match "carry these words".
      if (clause.size() == task.size() ||
          !std::isalpha(static_cast<unsigned char>(clause[task.size()]))) {
        return task;
      }
    }
  }
  return std::nullopt;
}

TEST(ShippedScripts, NoFixedPauseHurriesAnOpenEndedTask) {
  int tasks = 0;
  for (const std::filesystem::path& script : AllScripts()) {
    // The last request since the script last waited, for a key or for a fixed time.
    int pendingLine = 0;
    std::string_view pendingTask;
    for (const auto& [number, line] : Lines(script)) {
      if (const std::optional<std::string> text = ChantText(line)) {
        if (const std::optional<std::string_view> task = OpenEndedTask(*text)) {
          pendingLine = number;
          pendingTask = *task;
          ++tasks;
        }
      } else if (line.find("<getkey>") != std::string::npos) {
        pendingLine = 0;
      } else if (line.find("<pause>") != std::string::npos) {
        if (pendingLine != 0) {
          ADD_FAILURE() << script.filename().string() << ":" << number
                        << ": a fixed pause after line " << pendingLine << " (" << pendingTask
                        << "...); wait for Space instead";
        }
        pendingLine = 0;
      }
    }
  }
  EXPECT_GT(tasks, 100) << "the scripts ask for open-ended tasks; is the list still matched?";
}

// What a script must also say once it asks for something risky.
struct SafetyRule {
  const char* risk;
  std::regex asks;          // a shown line that takes the risk
  std::regex answers;       // a shown line that makes it safe
  bool answerMayComeFirst;  // a fireproof bowl is set out before the paper burns
};

TEST(ShippedScripts, EveryFlameIsPutOutSafely) {
  constexpr auto kIcase = std::regex::icase;
  const SafetyRule rules[] = {
      {"lights a candle and never puts it out",
       std::regex(
           R"(\blight (the|your|a|each|them|it)\b.*\bcandles?\b|\bcandles?\b.*\blight (it|them)\b)",
           kIcase),
       std::regex(
           R"(\bput (it |them |the \w+ candles? |the candles? )?out\b|\bsnuff|\bburn (it |itself )?down)",
           kIcase),
       false},
      {"burns paper outside a fireproof bowl",
       std::regex(R"(\bburn\b.*\bpaper\b|\bpaper\b.*\b(to the flame|catches|burn)\b)", kIcase),
       std::regex(R"(\bfireproof\b)", kIcase), true},
  };
  for (const std::filesystem::path& script : AllScripts()) {
    for (const SafetyRule& rule : rules) {
      std::optional<int> risky;
      bool answered = false;
      for (const auto& [number, line] : Lines(script)) {
        const std::optional<std::string> text = ChantText(line);
        if (!text) continue;
        if (!risky && std::regex_search(*text, rule.asks)) risky = number;
        if ((risky || rule.answerMayComeFirst) && std::regex_search(*text, rule.answers)) {
          answered = true;
        }
      }
      if (risky && !answered) {
        ADD_FAILURE() << script.filename().string() << ":" << *risky << " " << rule.risk;
      }
    }
  }
}

}  // namespace
}  // namespace sylvor
