#include "engine/base/held_apart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A copy holds a value of its own; one made from an empty optional holds none.
TEST(HeldApart, CopiesAreWholeAndApart) {
  engine::HeldApart<std::string> a = std::string("K1ABC");
  engine::HeldApart<std::string> b = a;
  b->append("/P");
  EXPECT_EQ(*a, "K1ABC");
  EXPECT_EQ(*b, "K1ABC/P");
  a = b;
  EXPECT_EQ(*a, "K1ABC/P");
  a = std::optional<std::string>();
  EXPECT_FALSE(a);
  b = a;
  EXPECT_FALSE(b.has_value());
  EXPECT_EQ(sizeof(a), sizeof(void*));
}

}  // namespace
