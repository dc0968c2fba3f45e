#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/virtual/VirtualEventLoop.h"

namespace sylvor {
namespace {

// A pump that finds nothing due remembers when the next event is due; each of these makes an
// event due earlier after such a pump, and the next pump at that time must still run it.
TEST(VirtualEventLoopPumps, AnEventMadeDueEarlierAfterAnEmptyPumpStillRuns) {
  VirtualEventLoop loop;
  std::vector<int64_t> ran;
  loop.Post(500, [&] { ran.push_back(loop.TickCount()); });
  loop.PumpEvents();  // nothing due before 500
  loop.Post(20, [&] { ran.push_back(loop.TickCount()); });
  loop.SleepUntil(20);
  loop.PumpEventsIfDue();
  EXPECT_EQ(ran, std::vector<int64_t>{20});
}

TEST(VirtualEventLoopPumps, ATimerRestartedWithAShorterIntervalTicksAtItsNewTime) {
  VirtualEventLoop loop;
  std::vector<int64_t> ticks;
  auto timer = loop.CreateTimer([&] { ticks.push_back(loop.TickCount()); });
  timer->SetInterval(1000);
  timer->SetEnabled(true);
  loop.PumpEvents();  // nothing due before 1000
  timer->SetInterval(30);
  loop.SleepUntil(30);
  loop.PumpEventsIfDue();
  EXPECT_EQ(ticks, std::vector<int64_t>{30});

  timer->SetEnabled(false);
  loop.SleepUntil(500);
  loop.PumpEventsIfDue();  // nothing armed: nothing due at all
  timer->SetEnabled(true);
  loop.SleepUntil(530);
  loop.PumpEventsIfDue();
  EXPECT_EQ(ticks, (std::vector<int64_t>{30, 530}));
}

TEST(VirtualEventLoopPumps, ATimerWhoseTickPumpsTicksAgainAtItsNextInterval) {
  VirtualEventLoop loop;
  std::vector<int64_t> ticks;
  std::unique_ptr<Timer> timer;
  timer = loop.CreateTimer([&] {
    ticks.push_back(loop.TickCount());
    loop.PumpEvents();  // passes over the ticking timer itself
  });
  timer->SetInterval(10);
  timer->SetEnabled(true);
  for (int64_t at : {10, 20, 30}) {
    loop.SleepUntil(at);
    loop.PumpEventsIfDue();
  }
  EXPECT_EQ(ticks, (std::vector<int64_t>{10, 20, 30}));
}

TEST(VirtualEventLoopPumps, TheHookRunsAtEveryPumpBetweenLinesEvenWithNothingDue) {
  VirtualEventLoop loop;
  int hooks = 0;
  loop.SetPumpHook([&] { ++hooks; });
  for (int i = 0; i < 3; ++i) loop.PumpEventsIfDue();
  EXPECT_EQ(hooks, 3);
}

}  // namespace
}  // namespace sylvor
