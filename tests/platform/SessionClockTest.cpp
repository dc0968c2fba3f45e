#include <gtest/gtest.h>

#include <vector>

#include "platform/SessionClock.h"
#include "platform/Wait.h"
#include "platform/virtual/VirtualEventLoop.h"
#include "support/LateEventLoop.h"

namespace sylvor {
namespace {

// The session times at which a timer of `interval` ms ticks during `waitMs` of session time,
// on a loop whose every wait ends `lateMs` late.
std::vector<int64_t> TicksOnLateLoop(int32_t interval, int64_t lateMs, int32_t waitMs) {
  VirtualEventLoop virtualLoop;
  test::LateEventLoop late(virtualLoop, lateMs);
  SessionClock clock(late);
  std::vector<int64_t> ticks;
  auto timer = clock.CreateTimer([&] { ticks.push_back(clock.TickCount()); });
  timer->SetInterval(interval);
  timer->SetEnabled(true);
  const bool stop = false;
  WaitMilliseconds(clock, stop, waitMs);
  return ticks;
}

TEST(SessionClock, TimersKeepTheirScheduleAndDropTheTicksALateLoopMissed) {
  // On time: every 100 ms.
  EXPECT_EQ(TicksOnLateLoop(100, 0, 450), (std::vector<int64_t>{100, 200, 300, 400}));
  // 30 ms late: each tick late, yet the next one is still due on the 100 ms grid (counted from
  // each late tick they would drift: 130, 260, 390).
  EXPECT_EQ(TicksOnLateLoop(100, 30, 450), (std::vector<int64_t>{130, 230, 330, 430}));
}

TEST(SessionClock, TicksMissedWhileTheLoopWasBusyAreDroppedNotMadeUpInABurst) {
  VirtualEventLoop loop;
  SessionClock clock(loop);
  std::vector<int64_t> ticks;
  auto timer = clock.CreateTimer([&] { ticks.push_back(clock.TickCount()); });
  timer->SetInterval(100);
  timer->SetEnabled(true);
  loop.Post(50, [&] { loop.SleepUntil(380); });  // busy from 50 to 380
  const bool stop = false;
  WaitMilliseconds(clock, stop, 550);
  // The tick due at 100 comes at 380; those due at 200 and 300 are dropped; then on time.
  EXPECT_EQ(ticks, (std::vector<int64_t>{380, 400, 500}));
}

TEST(SessionClock, ATimerStartedInATickCountsFromWhenThatTickWasDue) {
  VirtualEventLoop virtualLoop;
  test::LateEventLoop late(virtualLoop, 30);
  SessionClock clock(late);
  std::vector<int64_t> ends;
  std::unique_ptr<Timer> end;
  end = clock.CreateTimer([&] {
    ends.push_back(clock.TickCount());
    end->SetEnabled(false);
  });
  auto cycle = clock.CreateTimer([&] {
    end->SetInterval(50);
    end->SetEnabled(true);
  });
  cycle->SetInterval(200);
  cycle->SetEnabled(true);
  const bool stop = false;
  WaitMilliseconds(clock, stop, 500);
  // The cycles are due at 200 and 400 and their ends 50 ms later, at 250 and 450; on this loop
  // each comes late by the time the loop was busy (counted from when each cycle ran, they would
  // come at 310 and 510).
  EXPECT_EQ(ends, (std::vector<int64_t>{290, 490}));
}

TEST(SessionClock, FrozenTimeStopsWaitsAndTimersWhichThenResumeWithTheTimeTheyHadLeft) {
  VirtualEventLoop loop;
  SessionClock clock(loop);
  std::vector<int64_t> ticks;  // on the loop's clock
  auto timer = clock.CreateTimer([&] { ticks.push_back(loop.TickCount()); });
  timer->SetInterval(400);
  timer->SetEnabled(true);
  loop.Post(1000, [&] { clock.Freeze(); });
  loop.Post(5000, [&] { clock.Thaw(); });
  const bool stop = false;

  WaitMilliseconds(clock, stop, 3000);

  // 1000 ms before the freeze, 4000 ms frozen, the remaining 2000 ms after.
  EXPECT_EQ(loop.TickCount(), 7000);
  EXPECT_EQ(clock.TickCount(), 3000);
  // Ticks at 400 and 800; the one due at session time 1200 comes 200 ms after the thaw.
  EXPECT_EQ(ticks, (std::vector<int64_t>{400, 800, 5200, 5600, 6000, 6400, 6800}));
}

TEST(SessionClock, AStopEndsAWaitWhileFrozen) {
  VirtualEventLoop loop;
  SessionClock clock(loop);
  bool stop = false;
  loop.Post(100, [&] { clock.Freeze(); });
  loop.Post(900, [&] { stop = true; });
  EXPECT_FALSE(WaitUntil(clock, stop, 500));
  EXPECT_EQ(loop.TickCount(), 900);
  EXPECT_TRUE(clock.Frozen());
  EXPECT_EQ(clock.TickCount(), 100);
}

}  // namespace
}  // namespace sylvor
