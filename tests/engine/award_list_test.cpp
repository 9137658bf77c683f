/*
 * Checks that engine::AwardList keeps whole lines sorted and unique without regard to the case of
 * ASCII letters.
 */
#include "engine/award_list.h"

#include <gtest/gtest.h>

namespace {

TEST(AwardList, SortedBlindToCaseAndUnique) {
  engine::AwardList list;
  EXPECT_TRUE(list.Add("beta"));
  EXPECT_TRUE(list.Add("Alpha"));
  EXPECT_TRUE(list.Add("GAMMA"));
  EXPECT_FALSE(list.Add("ALPHA"));  // the line added first stays
  EXPECT_TRUE(list.Add("alpha2"));
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.LineAt(0), "Alpha");
  EXPECT_EQ(list.LineAt(1), "alpha2");
  EXPECT_EQ(list.LineAt(2), "beta");
  EXPECT_EQ(list.LineAt(3), "GAMMA");
  EXPECT_TRUE(list.Present("BETA"));
  EXPECT_FALSE(list.Present("bet"));
}

TEST(AwardList, RemoveAndClear) {
  engine::AwardList list;
  list.Add("One");
  list.Add("Two");
  // Reading by index before the removal makes sure that LineAt follows a later change and does not
  // answer from an earlier order.
  EXPECT_EQ(list.LineAt(1), "Two");
  EXPECT_TRUE(list.Remove("ONE"));
  EXPECT_FALSE(list.Remove("ONE"));
  EXPECT_EQ(list.LineAt(0), "Two");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_FALSE(list.Present("Two"));
}

TEST(AwardList, BytesBeyondAsciiKeepTheirCase) {
  engine::AwardList list;
  EXPECT_TRUE(list.Add("\xE9t\xE9"));
  // The bytes E9 and C9 stay different, so this line is new; the next differs from the first only
  // in t and is refused.
  EXPECT_TRUE(list.Add("\xC9T\xC9"));  // only a-z fold
  EXPECT_FALSE(list.Add("\xE9T\xE9"));
  EXPECT_EQ(list.Count(), 2u);
}

}  // namespace
