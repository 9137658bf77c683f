#include "window/common/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedPositionTest, MovedJustEnoughToFit) {
  const QRect screen(0, 0, 800, 600);
  struct Case {
    const char* what;
    QRect frame;
    QRect available;
    QPoint placed;
  };
  const Case cases[] = {
      {"fits", {296, 133, 500, 230}, screen, {296, 133}},
      {"too far right", {296, 133, 500, 230}, {0, 0, 640, 480}, {140, 133}},
      {"too low", {296, 133, 500, 230}, {0, 0, 1024, 300}, {296, 70}},
      {"both", {296, 133, 500, 230}, {0, 0, 600, 320}, {100, 90}},
      {"larger than the screen", {296, 133, 500, 230}, {0, 0, 400, 200}, {0, 0}},
      {"a task bar at the top", {296, 10, 500, 230}, {0, 40, 800, 560}, {296, 40}},
      {"a second screen to the left", {-300, 133, 500, 230}, {-1024, 0, 1024, 768}, {-500, 133}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extractor::FittedPosition(c.frame, c.available), c.placed) << c.what;
}

}  // namespace
