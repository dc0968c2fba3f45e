/*
 * WaitMilliseconds is checked on the real Qt loop with wall-clock ticks. A timer's tick can set
 * the stop flag and end the wait early. A wait that nobody stops lasts at least its length. Timers
 * with interval 0, or that were disabled, never tick.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/Wait.h"
#include "platform/qt/QtEventLoop.h"

namespace sylvor {
namespace {

TEST(QtEventLoop, WaitRunsTimersAndEndsWhenAnEventRequestsTheStop) {
  QtEventLoop loop;
  bool stop = false;
  int ticks = 0;
  auto timer = loop.CreateTimer([&] {
    if (++ticks == 3) stop = true;
  });
  timer->SetInterval(20);
  timer->SetEnabled(true);

  const int64_t start = loop.TickCount();
  // The 20 ms timer reaches its third tick after about 60 ms and sets stop there, far short of the
  // 10 s limit.
  WaitMilliseconds(loop, stop, 10000);

  EXPECT_EQ(ticks, 3);
  EXPECT_LT(loop.TickCount() - start, 10000);
}

TEST(QtEventLoop, WaitLastsAtLeastItsDuration) {
  QtEventLoop loop;
  bool stop = false;
  const int64_t start = loop.TickCount();
  WaitMilliseconds(loop, stop, 50);
  EXPECT_GE(loop.TickCount() - start, 50);
}

TEST(QtEventLoop, TimerWithIntervalZeroOrDisabledNeverTicks) {
  QtEventLoop loop;
  int ticks = 0;
  auto zero = loop.CreateTimer([&] { ++ticks; });
  zero->SetEnabled(true);
  auto disabled = loop.CreateTimer([&] { ++ticks; });
  disabled->SetInterval(5);
  disabled->SetEnabled(true);
  // Disabling right after enabling must disarm the timer; otherwise the 40 ms wait would let a 5
  // ms timer tick several times.
  disabled->SetEnabled(false);
  bool stop = false;
  WaitMilliseconds(loop, stop, 40);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace sylvor
