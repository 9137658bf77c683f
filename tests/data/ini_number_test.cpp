/*
 * Checks with one table which texts data::ParseIniInteger reads as a 32-bit integer and which give
 * no value.
 */
#include "data/ini_number.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseIniInteger, Forms) {
  // Hexadecimal may fill all 32 bits and is read as two's complement, so 0XFFFFFFFF gives -1,
  // while decimal must fit the signed range, so 2147483648 gives nothing. Leading spaces are
  // skipped; a leading tab or a trailing space is refused.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"0", 0},
      {"2", 2},
      {"-1", -1},
      {"+17", 17},
      {"   42", 42},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$FF", 255},
      {"xff", 255},
      {"X1A", 26},
      {"0x7FFFFFFF", 2147483647},
      {"0XFFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
      {"0x00000000FF", 255},          // leading zeros do not count
      {"0x1FFFFFFFF", std::nullopt},  // nine hexadecimal digits
      {"FFFFFFFF", std::nullopt},     // hexadecimal needs its prefix
      {"-$1", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"yes", std::nullopt},
      {"12abc", std::nullopt},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"-", std::nullopt},
      {"\t3", std::nullopt},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(data::ParseIniInteger(text), value) << text;
}

}  // namespace
