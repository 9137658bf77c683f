#include "engine/run/event_pacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::EventPacer;
using namespace std::chrono_literals;

TEST(EventPacerTest, ZeroIntervalServesEveryLine) {
  EventPacer pacer(0ns);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(pacer.Due(0));
    pacer.Served();
  }
}

TEST(EventPacerTest, FirstLineThenOnlyAfterTheInterval) {
  EventPacer pacer(20ms);
  EXPECT_TRUE(pacer.Due(10));
  pacer.Served();
  for (int i = 0; i < 1000; ++i)
    ASSERT_FALSE(pacer.Due(i)) << i;  // far within the interval on any machine
  std::this_thread::sleep_for(25ms);
  // Short lines may pass before the clock is read again, but not more than a few kilobytes.
  int lines = 0;
  while (!pacer.Due(1) && lines < 10000)
    ++lines;
  EXPECT_LT(lines, 4096 / 2);
  pacer.Served();
  EXPECT_FALSE(pacer.Due(100000));  // a long line reads the clock at once: not due yet
}

TEST(EventPacerTest, LongLineReadsTheClockAtOnce) {
  EventPacer pacer(1ms);
  EXPECT_TRUE(pacer.Due(1));
  pacer.Served();
  EXPECT_FALSE(pacer.Due(1));
  std::this_thread::sleep_for(3ms);
  EXPECT_TRUE(pacer.Due(1 << 20));
}

}  // namespace
