// "Reduce flashing": popups at most three a second and no edge phrases, whatever the settings
// or the script ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSession.h"

namespace sylvor {
namespace {

int64_t TimeOf(const std::string& event) {
  return std::stoll(event.substr(0, event.find('\t')));
}

// A session of five seconds whose subliminals would flash a popup every millisecond.
std::vector<std::string> RunFastSubliminals(test::TestSession& t, bool reduceFlashing,
                                            std::string_view script = "<pause> 5000") {
  t.UseScript(script);
  Configuration& config = t.program.config;
  t.folder.Write("subliminals/words.txt", "calm\r\nslow\r\n");
  config.SubliminalsFile = "words.txt";
  config.SetValue(Setting::chkEnableSubliminals, 1);
  config.SetValue(Setting::sliderCycleTime, 1);
  config.SetValue(Setting::sliderCyclesPerMessage, 1);
  config.ReduceFlashing = reduceFlashing;
  t.Run();
  return t.EventsOf("popup");
}

TEST(ReduceFlashing, KeepsPopupsToThreeASecondAndShowsNoEdgePhrases) {
  test::TestSession calm;
  const std::vector<std::string> popups = RunFastSubliminals(calm, true);
  ASSERT_GE(popups.size(), 10u);
  for (size_t i = 3; i < popups.size(); ++i) {
    EXPECT_GT(TimeOf(popups[i]) - TimeOf(popups[i - 3]), 1000) << popups[i];
  }
  EXPECT_TRUE(calm.EventsOf("flash").empty());

  test::TestSession usual;
  EXPECT_GT(RunFastSubliminals(usual, false).size(), 1000u);
  EXPECT_FALSE(usual.EventsOf("flash").empty());
}

TEST(ReduceFlashing, HoldsWhenTheScriptSpeedsThePopupsUp) {
  test::TestSession t;
  const std::vector<std::string> popups =
      RunFastSubliminals(t, true, "<subtime> 1\r\n<subon> 1\r\n<subon> 2\r\n<pause> 3000");
  ASSERT_GE(popups.size(), 5u);
  for (size_t i = 3; i < popups.size(); ++i) {
    EXPECT_GT(TimeOf(popups[i]) - TimeOf(popups[i - 3]), 1000) << popups[i];
  }
  EXPECT_TRUE(t.EventsOf("flash").empty());
}

}  // namespace
}  // namespace sylvor
