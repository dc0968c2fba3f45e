// The shipped rituals never leave their user before an empty screen: at every moment a ritual
// waits for a key, the words that say what it waits for are readable on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSession.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

constexpr int kSpace = 32;
// More waits than any ritual has; a ritual still waiting after them is halted.
constexpr int kMaxAnswers = 100;

std::string Kind(const std::string& event) {
  const size_t tab = event.find('\t');
  const size_t end = event.find('\t', tab + 1);
  return event.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
}

std::string Text(const std::string& event) {
  const size_t tab = event.find('\t', event.find('\t') + 1);
  return tab == std::string::npos ? std::string() : event.substr(tab + 1);
}

// What the text window shows at the end of `events`: the text of its last `show`, or nothing
// when a `clear` came after it.
std::string TextOnScreen(const std::vector<std::string>& events) {
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    const std::string kind = Kind(*event);
    if (kind == "clear") return {};
    if (kind == "show") return Text(*event);
  }
  return {};
}

// The last piece the ritual showed before its latest `clear`: what it asked of the user.
std::string LastPieceBeforeClear(const std::vector<std::string>& events) {
  bool cleared = false;
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    const std::string kind = Kind(*event);
    if (kind == "clear") cleared = true;
    if (kind == "show" && cleared) return Text(*event);
  }
  return {};
}

struct Wait {
  std::string prompt;   // the last piece the ritual showed and took away before the wait
  std::string visible;  // what the screen shows while it waits
};

// Runs a shipped script as a prepared ritual and answers each wait for a key with Space a
// second after it starts, noting what the screen showed then.
std::vector<Wait> WaitsOf(const std::filesystem::path& script) {
  test::TestSession t;
  std::filesystem::copy(
      kData, t.folder.Path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  t.UseScript("");
  t.program.config.InductionFile = script.string();
  t.program.state.user.name = "Morgana";
  std::vector<Wait> waits;
  t.platform.loop.SetIdleHandler([&] {
    const std::vector<std::string>& events = t.platform.recorder.Lines();
    waits.push_back({LastPieceBeforeClear(events), TextOnScreen(events)});
    const int64_t at = t.platform.loop.TickCount() + 1000;
    if (waits.size() > kMaxAnswers) {
      t.driver.HaltAt(at);
    } else {
      t.PressKeyAt(at, kSpace);
    }
  });
  t.Run();
  return waits;
}

TEST(Prompts, EveryWaitForAKeyKeepsItsPromptReadable) {
  int rituals = 0;
  int waits = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "spells")) {
    if (entry.path().extension() != ".txt") continue;
    ++rituals;
    for (const Wait& wait : WaitsOf(entry.path())) {
      ++waits;
      EXPECT_FALSE(wait.visible.empty())
          << entry.path().filename() << " waits for a key on an empty screen after \""
          << wait.prompt << "\"";
      EXPECT_EQ(wait.visible, wait.prompt) << entry.path().filename() << " shows other words";
    }
  }
  // The shipped rituals ask for a key a few hundred times in all.
  EXPECT_GT(rituals, 80);
  EXPECT_GT(waits, 200);
}

}  // namespace
}  // namespace sylvor
