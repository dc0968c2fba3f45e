/*
 * WaitMilliseconds is tested here on a VirtualEventLoop, whose clock moves only as the wait
 * sleeps. Posted events run at their due times. An event that sets the stop flag ends the wait.
 * noEvents sleeps through without running anything. Timers fire in time order and follow changes
 * to their interval and enabled state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Wait.h"
#include "platform/virtual/VirtualEventLoop.h"

namespace sylvor {
namespace {

TEST(WaitMilliseconds, RunsEventsAndGivesUpWhenStopped) {
  VirtualEventLoop loop;
  bool stop = false;
  std::vector<int64_t> ran;
  loop.Post(500, [&] { ran.push_back(loop.TickCount()); });
  loop.Post(1200, [&] { stop = true; });

  // The event at 500 runs, then the one at 1200 sets stop, so the wait ends at 1200 instead of
  // 3000; the clock stays at that tick.
  WaitMilliseconds(loop, stop, 3000);

  EXPECT_EQ(ran, std::vector<int64_t>{500});
  EXPECT_EQ(loop.TickCount(), 1200);
}

TEST(WaitMilliseconds, WithoutEventsSleepsTheWholeTimeAndEventsRunLater) {
  VirtualEventLoop loop;
  bool stop = false;
  int ran = 0;
  loop.Post(100, [&] { ++ran; });
  // With noEvents the clock moves straight to 300 and the event due at 100 stays posted; only the
  // later pump runs it.
  WaitMilliseconds(loop, stop, 300, /*noEvents=*/true);
  EXPECT_EQ(loop.TickCount(), 300);
  EXPECT_EQ(ran, 0);
  loop.PumpEvents();
  EXPECT_EQ(ran, 1);
}

TEST(WaitMilliseconds, ZeroOrNegativeOrAlreadyStoppedReturnsAtOnce) {
  VirtualEventLoop loop;
  bool stop = false;
  // A zero or negative length returns before any sleep, and so does a stop already set, so the
  // virtual clock never leaves 0.
  WaitMilliseconds(loop, stop, 0);
  WaitMilliseconds(loop, stop, -5);
  stop = true;
  WaitMilliseconds(loop, stop, 1000);
  EXPECT_EQ(loop.TickCount(), 0);
}

TEST(VirtualEventLoop, TimersFireInTimeOrderAndFollowIntervalAndEnabledChanges) {
  VirtualEventLoop loop;
  std::vector<std::string> fired;
  auto fast =
      loop.CreateTimer([&] { fired.push_back("fast@" + std::to_string(loop.TickCount())); });
  auto slow =
      loop.CreateTimer([&] { fired.push_back("slow@" + std::to_string(loop.TickCount())); });
  fast->SetInterval(100);
  fast->SetEnabled(true);
  slow->SetInterval(250);
  slow->SetEnabled(true);
  auto idle = loop.CreateTimer([&] { fired.push_back("never"); });
  idle->SetEnabled(true);  // an interval of 0 never fires

  bool stop = false;
  // Over ticks 0 to 300, fast fires at 100, 200 and 300 and slow at 250. After fast is disabled,
  // the wait from 300 to 600 gives only slow at 500.
  WaitMilliseconds(loop, stop, 300);
  fast->SetEnabled(false);
  WaitMilliseconds(loop, stop, 300);

  EXPECT_EQ(fired,
            (std::vector<std::string>{"fast@100", "fast@200", "slow@250", "fast@300", "slow@500"}));
}

}  // namespace
}  // namespace sylvor
